// Japanese readings that reach the speech engine: railway readings the
// dictionary lacks, and every spoken text of the sample network read by the
// Japanese voice without a switch to another language.
#include "AnnouncementText.h"
#include "Network.h"
#include "NetworkTexts.h"
#include "SpeechReading.h"
#include "SpeechSynth.h"
#include "StationTable.h"

#include <QString>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

namespace {

// Whether the process maps a file whose path contains `part`.
bool Mapped(const std::string& part) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Between texts the dictionary is not mapped, so its pages do not stay
// resident; each reading is as good as the first.
TEST(SpeechReading, TheDictionaryIsLetGoAfterEachText) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(JapaneseReading("虹ヶ浦"), "ニジガウラ");
        EXPECT_FALSE(Mapped("/sys.dic"));
    }
}

TEST(SpeechReading, SmallKeAndKaInNamesAndYukiAfterADestination) {
    const struct {
        const char* text;
        const char* reading;
    } cases[] = {
        {"虹ヶ浦", "ニジガウラ"},
        {"星見ヶ丘行き、電車が", "ホシミガオカユキ、デンシャガ"},
        {"終電 蛍ヶ淵行き", "シューデン ホタルガフチユキ"},
        {"ニジヵウラ", "ニジカウラ"},
        // "行き" that is no destination keeps its reading.
        {"駅に行きます", "エキニイキマス"},
    };
    for (const auto& c : cases) EXPECT_EQ(JapaneseReading(c.text), c.reading) << c.text;
}

// A language switch in espeak-ng's phoneme mnemonics: "(en)", "(ja)", ...
bool SwitchesLanguage(const std::string& phonemes) {
    static const std::regex languageSwitch(R"(\([a-z]{2,3}(-[a-z0-9]+)?\))");
    return std::regex_search(phonemes, languageSwitch);
}

std::wstring Wide(const std::string& utf8) { return QString::fromStdString(utf8).toStdWString(); }

TEST(SpeechReading, EveryNameDestinationAndConnectionOfTheNetworkIsReadAsJapanese) {
    // Letters the Japanese voice cannot read show as a switch.
    ASSERT_TRUE(SwitchesLanguage(SpeechPhonemes(L"ABC", "ja")));

    std::set<std::string> texts;
    const std::set<std::string> destinations = network_texts::Destinations();
    for (const auto& line : network::Lines()) {
        texts.insert(line.nameJ);
        for (const auto& s : line.stations) texts.insert(s.nameJ);
    }
    const auto& o = network::Outer();
    for (const std::string* t : {&o.a01NeighbourJ, &o.a01ThroughLineJ, &o.a01FarDestinationJ, &o.h07NeighbourJ})
        texts.insert(*t);
    for (const auto& row : network::StationRows()) {
        texts.insert(row.rosenJ);
        texts.insert(row.ekiJ);
        if (!row.renrakuJ.empty()) texts.insert(row.renrakuJ + "方面は、お乗換です。");
    }
    ASSERT_GT(destinations.size(), 3u);
    for (const std::string& d : destinations) texts.insert(d + "行き、電車が、到着します。");

    for (const std::string& t : texts) {
        const std::string phonemes = SpeechPhonemes(Wide(t), "ja");
        EXPECT_FALSE(SwitchesLanguage(phonemes)) << t << " -> " << JapaneseReading(t) << " -> " << phonemes;
    }
}

TEST(SpeechReading, AnAnnouncementOfEachCaseIsReadAsJapanese) {
    const auto& interchange = network::StationByCode("H01");
    std::string connection;
    for (const auto& row : network::StationRows())
        if (row.code == "H01") connection = row.renrakuJ;
    ASSERT_FALSE(connection.empty());

    AnnouncementWords w;
    w.track = 3;
    w.trackNumber = "2";
    w.destination = AnsiString::FromUtf8("終電 " + network::StationByCode("A13").nameJ);
    w.stationName = AnsiString::FromUtf8(interchange.nameJ);
    w.stationField = [&](const AnsiString& field) {
        return field == "RENRAKU_J" ? AnsiString::FromUtf8(connection) : AnsiString();
    };
    AnnouncementWords plain = w;
    plain.stationName = AnsiString::FromUtf8(network::StationByCode("A08").nameJ);
    plain.stationField = [](const AnsiString&) { return AnsiString(); };

    const struct {
        AnnouncementCase c;
        const AnnouncementWords& words;
    } cases[] = {
        {AnnouncementCase::ArrivingSoon, w},   {AnnouncementCase::LastStop, w},
        {AnnouncementCase::PassingThrough, w}, {AnnouncementCase::AtPlatform, w},
        {AnnouncementCase::AtPlatform, plain}, {AnnouncementCase::DepartingNow, w},
    };
    for (const auto& c : cases) {
        const std::string text = JapaneseAnnouncement(c.c, c.words).ToUtf8();
        const std::string phonemes = SpeechPhonemes(Wide(text), "ja");
        EXPECT_FALSE(SwitchesLanguage(phonemes)) << text << " -> " << phonemes;
        EXPECT_GT(phonemes.size(), 20u) << text;
    }
    // The arriving train is bound for yuki, not iki.
    EXPECT_NE(JapaneseReading(JapaneseAnnouncement(AnnouncementCase::ArrivingSoon, w).ToUtf8()).find("ユキ、"),
              std::string::npos);
}

} // namespace
