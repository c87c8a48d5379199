// Japanese readings that reach the speech engine: railway readings the
// dictionary lacks, and every spoken text of the sample network read by the
// Japanese voice without a switch to another language.
#include "AnnouncementText.h"
#include "Network.h"
#include "NetworkTexts.h"
#include "SpeechReading.h"
#include "SpeechSynth.h"
#include "StationAnnouncements.h"
#include "StationTable.h"

#include <QString>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// A field of /proc/self/smaps_rollup in kB: "Anonymous", "Pss", ...
long MemoryKb(const std::string& field) {
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);)
        if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// Anonymous kB in the process's mappings of files whose path contains `part`.
long AnonymousKbIn(const std::string& part) {
    std::ifstream smaps("/proc/self/smaps");
    long kb = 0;
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' '))
            inside = line.find(part) != std::string::npos;
        else if (inside && line.starts_with("Anonymous:")) kb += std::stol(line.substr(10));
    }
    return kb;
}

// The dictionaries stay loaded between texts: what that costs the program is
// its own memory (anonymous pages), not the dictionaries' pages, which are
// clean file pages that the system drops when it needs them.
TEST(SpeechReading, KeptDictionariesCostLittleOfTheProgramsOwnMemory) {
    const long before = MemoryKb("Anonymous");
    StartJapaneseReading(NamesDictionaryBeside(VELKARO_BIN_DIR "/Velkaro.db"));
    const std::vector<std::string> texts = StationAnnouncements();
    ASSERT_GT(texts.size(), 50u);
    for (const std::string& t : texts) JapaneseReading(t);
    const long loaded = MemoryKb("Anonymous");
    for (int pass = 0; pass < 5; ++pass)
        for (const std::string& t : texts) JapaneseReading(t);
    const long after = MemoryKb("Anonymous");
    for (const char* file : {"sys.dic", "matrix.bin", "char.bin", "unk.dic", "Velkaro.dic"})
        EXPECT_EQ(AnonymousKbIn(file), 0) << file;
#ifndef __SANITIZE_ADDRESS__ // its shadow and its quarantine of freed blocks count as anonymous
    EXPECT_LT(loaded - before, 8 * 1024) << "kB to hold the dictionaries";
    EXPECT_LT(after - loaded, 512) << "kB more after reading every text five times again";
#else
    (void)before, (void)loaded, (void)after;
#endif
    StopJapaneseReading();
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
