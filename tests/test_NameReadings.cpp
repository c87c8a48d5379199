// The network's names as the speech reads them: the user dictionary that the
// sample network's tool writes beside its database gives every name the
// reading the network keeps for it, in every place of a text.
#include "AnnouncementText.h"
#include "DictionaryDigest.h"
#include "Exception.h"
#include "NameDictionaryCheck.h"
#include "Network.h"
#include "NetworkTexts.h"
#include "SpeechReading.h"
#include "StationTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace name_readings {

// The user dictionaries are looked for beside this database, so passing its path to ReadingBeside
// selects the sample network's dictionary.
const std::string kSampleDb = VELKARO_BIN_DIR "/Velkaro.db";

// Reads with the dictionaries beside another database for one test.
class ReadingBeside {
public:
    // Start can be called more than once on one object, as the error test below does. The
    // destructor stops the reading, so no test leaves a started reading for the next one.
    explicit ReadingBeside(const std::string& dbPath) : dbPath_(dbPath) {}
    ~ReadingBeside() { StopJapaneseReading(); }
    void Start() const { StartJapaneseReading(NamesDictionaryBeside(dbPath_)); }

private:
    std::string dbPath_;
};

// Katakana to Hepburn romaji; a long-vowel mark adds nothing.
std::string Romanise(const std::string& kana) {
    static const std::map<std::string, std::string> table = {
        {"ア", "a"},     {"イ", "i"},     {"ウ", "u"},     {"エ", "e"},     {"オ", "o"},     {"カ", "ka"},
        {"キ", "ki"},    {"ク", "ku"},    {"ケ", "ke"},    {"コ", "ko"},    {"ガ", "ga"},    {"ギ", "gi"},
        {"グ", "gu"},    {"ゲ", "ge"},    {"ゴ", "go"},    {"サ", "sa"},    {"シ", "shi"},   {"ス", "su"},
        {"セ", "se"},    {"ソ", "so"},    {"ザ", "za"},    {"ジ", "ji"},    {"ズ", "zu"},    {"ゼ", "ze"},
        {"ゾ", "zo"},    {"タ", "ta"},    {"チ", "chi"},   {"ツ", "tsu"},   {"テ", "te"},    {"ト", "to"},
        {"ダ", "da"},    {"ヂ", "ji"},    {"ヅ", "zu"},    {"デ", "de"},    {"ド", "do"},    {"ナ", "na"},
        {"ニ", "ni"},    {"ヌ", "nu"},    {"ネ", "ne"},    {"ノ", "no"},    {"ハ", "ha"},    {"ヒ", "hi"},
        {"フ", "fu"},    {"ヘ", "he"},    {"ホ", "ho"},    {"バ", "ba"},    {"ビ", "bi"},    {"ブ", "bu"},
        {"ベ", "be"},    {"ボ", "bo"},    {"パ", "pa"},    {"ピ", "pi"},    {"プ", "pu"},    {"ペ", "pe"},
        {"ポ", "po"},    {"マ", "ma"},    {"ミ", "mi"},    {"ム", "mu"},    {"メ", "me"},    {"モ", "mo"},
        {"ヤ", "ya"},    {"ユ", "yu"},    {"ヨ", "yo"},    {"ラ", "ra"},    {"リ", "ri"},    {"ル", "ru"},
        {"レ", "re"},    {"ロ", "ro"},    {"ワ", "wa"},    {"ヲ", "o"},     {"ン", "n"},     {"ー", ""},
        {"キャ", "kya"}, {"キュ", "kyu"}, {"キョ", "kyo"}, {"シャ", "sha"}, {"シュ", "shu"}, {"ショ", "sho"},
        {"チャ", "cha"}, {"チュ", "chu"}, {"チョ", "cho"}, {"ニャ", "nya"}, {"ニュ", "nyu"}, {"ニョ", "nyo"},
        {"ヒャ", "hya"}, {"ヒュ", "hyu"}, {"ヒョ", "hyo"}, {"ミャ", "mya"}, {"ミュ", "myu"}, {"ミョ", "myo"},
        {"リャ", "rya"}, {"リュ", "ryu"}, {"リョ", "ryo"}, {"ギャ", "gya"}, {"ギュ", "gyu"}, {"ギョ", "gyo"},
        {"ジャ", "ja"},  {"ジュ", "ju"},  {"ジョ", "jo"},  {"ビャ", "bya"}, {"ビュ", "byu"}, {"ビョ", "byo"},
        {"ピャ", "pya"}, {"ピュ", "pyu"}, {"ピョ", "pyo"},
    };
    // A sokuon sets a flag instead of producing letters. The next syllable then gets its first
    // letter doubled, or a "t" if it starts with "ch": マッチャ gives "ma", then "tcha", which is
    // "matcha".
    const std::string sokuon = "ッ";
    constexpr size_t kChar = 3; // every katakana is three bytes of UTF-8
    std::string out;
    bool doubled = false;
    for (size_t i = 0; i < kana.size();) {
        if (kana.compare(i, kChar, sokuon) == 0) {
            doubled = true;
            i += kChar;
            continue;
        }
        // The two-character lookup comes first so that a pair such as シャ wins over シ. The table
        // has no entry for the small ャ alone, so reading it on its own would end in "?".
        auto two = table.find(kana.substr(i, 2 * kChar));
        auto one = two != table.end() ? two : table.find(kana.substr(i, kChar));
        // An unknown character returns "?" followed by the rest of the input, so a failing
        // expectation shows where romanisation stopped.
        if (one == table.end()) return "?" + kana.substr(i);
        std::string syllable = one->second;
        // After a sokuon, the long-vowel mark's empty syllable still clears the flag without
        // doubling anything. ゲッコーイン traces as ge, kko, "", i, n, which is "gekkoin".
        if (doubled && !syllable.empty()) syllable.insert(0, syllable.starts_with("ch") ? "t" : syllable.substr(0, 1));
        doubled = false;
        out += syllable;
        // The index moves by the length of the matched key: six bytes for a pair, three for one
        // character.
        i += one->first.size();
    }
    return out;
}

std::string Lower(std::string s) {
    // Each byte is cast to unsigned char before std::tolower, so the UTF-8 bytes above 127 stay
    // valid arguments. Only ASCII letters change.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The name fills both the destination and the station name. The track is fixed at "1" and every
// station field is empty, so the name is the only part of the announcement that varies.
std::string JapaneseText(AnnouncementCase c, const std::string& name) {
    AnnouncementWords w;
    w.trackNumber = "1";
    w.destination = AnsiString::FromUtf8(name);
    w.stationName = AnsiString::FromUtf8(name);
    w.stationField = [](const AnsiString&) { return AnsiString(); };
    return JapaneseAnnouncement(c, w).ToUtf8();
}

TEST(NameReadings, TheRomaniserSpellsHepburn) {
    const std::map<std::string, std::string> cases = {
        {"ゲッコーイン", "gekkoin"}, {"マッチャ", "matcha"}, {"シンバシ", "shinbashi"}, {"ジュージ", "juji"}};
    for (const auto& [kana, romaji] : cases) EXPECT_EQ(Romanise(kana), romaji) << kana;
}

TEST(NameReadings, EveryKeptReadingRomanisesToItsEnglishName) {
    for (const auto& line : network::Lines()) {
        // The line's reading must romanise to the first word of its English name, lowercased, plus
        // "sen". An English name "Kita Line" would need a reading that gives "kitasen". With no
        // space, find gives npos and the whole name is used.
        EXPECT_EQ(Romanise(line.readingJ), Lower(line.nameE.substr(0, line.nameE.find(' '))) + "sen") << line.nameJ;
        for (const auto& s : line.stations) EXPECT_EQ(Romanise(s.readingJ), Lower(s.nameE)) << s.nameJ;
    }
    const auto& o = network::Outer();
    EXPECT_EQ(Romanise(o.a01NeighbourReading), Lower(o.a01NeighbourE));
    EXPECT_EQ(Romanise(o.h07NeighbourReading), Lower(o.h07NeighbourE));
}

// The dictionary beside the sample database must give each station's kept reading in four places:
// on its own, before 行き, twice in a sentence, and inside both generated announcements.
TEST(NameReadings, EveryStationNameIsReadAsKeptAloneBeforeYukiAndInAnnouncements) {
    ReadingBeside sample(kSampleDb);
    sample.Start();
    auto readsAs = [](const std::string& text, const std::string& expected) {
        const std::string read = JapaneseReading(text);
        EXPECT_EQ(read, expected) << text << " read " << read;
    };
    for (const auto& line : network::Lines()) {
        for (const auto& s : line.stations) {
            const std::string& r = s.readingJ;
            ASSERT_FALSE(r.empty()) << s.nameJ;
            readsAs(s.nameJ, r);
            readsAs(s.nameJ + "行き", r + "ユキ");
            readsAs("まもなく、" + s.nameJ + "、" + s.nameJ + "です。", "マモナク、" + r + "、" + r + "デス。");
            const std::string arriving = JapaneseReading(JapaneseText(AnnouncementCase::ArrivingSoon, s.nameJ));
            // The arriving-soon announcement must hold the name with ユキ, directly after a full
            // stop and followed by a comma.
            EXPECT_NE(arriving.find("。" + r + "ユキ、"), std::string::npos) << arriving;
            const std::string atPlatform = JapaneseReading(JapaneseText(AnnouncementCase::AtPlatform, s.nameJ));
            // The at-platform announcement must open with the reading twice, each ending in a full
            // stop.
            EXPECT_TRUE(atPlatform.starts_with(r + "。" + r + "。")) << atPlatform;
        }
    }
    // Text that holds no name keeps the dictionary's reading.
    readsAs("次は、中央駅です。", "ツギワ、チューオーエキデス。");
    readsAs("駅に行きます", "エキニイキマス");
}

TEST(NameReadings, ConnectionsDestinationsAndEveryNameAreReadAsKept) {
    ReadingBeside sample(kSampleDb);
    sample.Start();
    std::map<std::string, std::string> kept;
    // kept maps each name text to its reading. If a text is listed twice, the later reading wins
    // in the map, though each occurrence is still checked against its own reading.
    for (const auto& n : network::Names()) {
        kept[n.textJ] = n.readingJ;
        const std::string read = JapaneseReading(n.textJ);
        EXPECT_EQ(read, n.readingJ) << n.textJ << " read " << read;
    }
    // A connection text is names apart from its blanks.
    for (const auto& row : network::StationRows()) {
        if (row.renrakuJ.empty()) continue;
        std::string expected;
        // A connection text is split at blanks. Each word must be a kept name, and the expected
        // reading joins the kept readings with single spaces, then goes straight on to ホーメンワ.
        for (const std::string& word : network_texts::Split(row.renrakuJ, " ")) {
            ASSERT_TRUE(kept.count(word)) << word << " in " << row.renrakuJ;
            expected += (expected.empty() ? "" : " ") + kept[word];
        }
        EXPECT_TRUE(JapaneseReading(row.renrakuJ + "方面は、お乗換です。").starts_with(expected + "ホーメンワ"))
            << row.renrakuJ;
    }
    for (const std::string& d : network_texts::Destinations()) {
        const std::string read = JapaneseReading(d + "行き、電車が、到着します。");
        for (const std::string& word : network_texts::Split(d, " ")) {
            // Destination words with no kept reading are skipped. A kept one only has to appear
            // somewhere in the reading of the whole sentence.
            if (!kept.count(word)) continue;
            EXPECT_NE(read.find(kept[word]), std::string::npos) << d << " -> " << read;
        }
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string. The ASSERT_FALSE checks below rely on
    // that to stop early when the sample files are absent.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A dictionary that does not match its digest is never handed to MeCab
// (which does not check one and crashes on some damage): the names are read
// as MeCab's own dictionary reads them, and the user is told which file was
// left aside and why.
TEST(NameReadings, OnlyADictionaryThatMatchesItsDigestIsLoaded) {
    const std::string sample = ReadFile(VELKARO_BIN_DIR "/Velkaro.dic");
    const std::string sampleDigest = ReadFile(VELKARO_BIN_DIR "/Velkaro.dic.sha256");
    ASSERT_FALSE(sample.empty());
    ASSERT_FALSE(sampleDigest.empty());
    std::string flipped = sample; // MeCab crashes reading 霜月原 with this one
    // Bytes from offset 64 on, every 97th one, are changed, while the digest stays that of the
    // untouched sample.
    for (size_t i = 64; i < flipped.size(); i += 97) flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
    std::string random(5000, '\0');
    // The filler depends only on the index, so this case is the same on every run.
    for (size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 7919 + 13) % 251);
    struct Case {
        const char* name;
        std::optional<std::string> dictionary, digest; // nullopt: no such file
        const char* reason;                            // in the refusal, nullptr: used, or nothing to say
    };
    const Case cases[] = {
        {"the sample", sample, sampleDigest, nullptr},
        {"every 97th byte flipped", flipped, sampleDigest, "壊れているか、書き換えられています"},
        {"random bytes", random, sampleDigest, "壊れているか、書き換えられています"},
        {"no digest", sample, std::nullopt, "Velkaro.dic.sha256 がありません"},
        {"an empty digest", sample, "", "壊れているか、書き換えられています"},
        {"no dictionary", std::nullopt, sampleDigest, nullptr},
    };
    const std::string stop = network::Lines().front().stations.front().nameJ; // 霜月原
    const std::string kept = network::Lines().front().stations.front().readingJ;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string db = dir.filePath("Velkaro.db").toStdString();
        const std::string dic = dir.filePath("Velkaro.dic").toStdString();
        if (c.dictionary) std::ofstream(dic, std::ios::binary) << *c.dictionary;
        if (c.digest) std::ofstream(dic + ".sha256", std::ios::binary) << *c.digest;
        // The nullopt cases compare unequal to the sample, so only the sample dictionary with the
        // sample digest counts as a match. An empty digest string does not match either.
        const bool matches = c.dictionary == sample && c.digest == sampleDigest;
        // UsableNameDictionary gives back the dictionary's path only when it matches its digest,
        // and an empty string otherwise.
        EXPECT_EQ(UsableNameDictionary(dic), matches ? dic : std::string());
        const std::string refusal = NameDictionaryRefusal(db).ToUtf8();
        // A missing dictionary produces no refusal at all, while a missing digest is reported with
        // its file name.
        if (c.reason) {
            EXPECT_NE(refusal.find(dic), std::string::npos) << refusal;
            EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
        } else {
            EXPECT_EQ(refusal, "");
        }
        // Each case gets its own temporary directory and its own ReadingBeside, which stops
        // reading when the iteration ends. The next case therefore starts with no dictionary
        // loaded.
        ReadingBeside beside(db);
        beside.Start();
        const std::string read = JapaneseReading(stop);
        if (matches) EXPECT_EQ(read, kept);
        else EXPECT_NE(read, kept) << "read as MeCab's own dictionary reads it";
    }
}

TEST(NameReadings, ADictionaryMecabCannotReadIsNamedInTheError) {
    QTemporaryDir dir;
    const std::string db = dir.filePath("Velkaro.db").toStdString();
    const std::string dic = dir.filePath("Velkaro.dic").toStdString();
    std::ofstream(dic) << "no dictionary";
    // The digest is computed from the junk file itself. The check therefore passes and the file
    // goes on to MeCab, which is what makes Start fail.
    ASSERT_TRUE(WriteDigestOf(dic, dic + ".sha256")); // it matches: MeCab is given it
    ReadingBeside beside(db);
    try {
        // Start must throw. Reaching the next line means no error was raised, which is recorded as
        // a failure.
        beside.Start();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) { EXPECT_NE(std::string(e.what()).find(dic), std::string::npos) << e.what(); }
    // Once it is gone, reading starts on MeCab's own dictionary.
    std::remove(dic.c_str());
    // The same object starts again once the file is gone. With no dictionary beside the database,
    // the ordinary sentence keeps its default reading.
    beside.Start();
    EXPECT_EQ(JapaneseReading("次は、中央駅です。"), "ツギワ、チューオーエキデス。");
}

} // namespace name_readings
