/*
 * Checks TIniFile against real files in a temporary folder, comparing exact bytes before and after
 * each write. The fixture's put and get write and read a file raw, so tests can plant CR, LF, NUL
 * or lone double-byte lead bytes and see precisely what a write leaves. The cases cover defaults
 * for anything missing, integer and switch parsing, in-place replacement that keeps every other
 * line and each line's break, case-insensitive names, the 2047-byte read limit, refused keys and
 * values, failed writes that must leave the old file, and a seeded random test that one write
 * changes no other key.
 */
#include "IniFile.h"
#include "Exception.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <random>
#include <unistd.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Every test uses this one file name inside its own folder, which QTemporaryDir deletes when
    // the fixture ends.
    std::string path() const { return dir.path().toStdString() + "/Velkaro.ini"; }
    AnsiString name() const { return AnsiString::FromUtf8(path()); }

    static void put(const std::string& p, const std::string& bytes) {
        QFile f(QString::fromStdString(p));
        // An ASSERT here returns only from put, so the calling test goes on with whatever file is
        // there.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    static std::string get(const std::string& p) {
        QFile f(QString::fromStdString(p));
        // A file that can't be opened reads as this marker, which tells a missing file apart from
        // empty contents.
        if (!f.open(QIODevice::ReadOnly)) return "<missing>";
        QByteArray b = f.readAll();
        return std::string(b.constData(), static_cast<size_t>(b.size()));
    }
    void put(const std::string& bytes) const { put(path(), bytes); }
    std::string get() const { return get(path()); }
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    TIniFile ini(name());
    EXPECT_EQ(ini.ReadString("SET", "NOW_EKI", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadInteger("SET", "VOICE", -1), -1);
    EXPECT_TRUE(ini.ReadBool("SET", "S01", true));

    // ini was made before the file existed and still sees it, so reads pick up contents written
    // after construction.
    put("[OTHER]\r\nNOW_EKI=x\r\n\r\n[SET]\r\nS01=0\r\n");
    EXPECT_EQ(ini.ReadString("SET", "NOW_EKI", "dflt"), "dflt"); // key lives in another section
    EXPECT_EQ(ini.ReadInteger("NONE", "S01", 5), 5);
    EXPECT_FALSE(ini.ReadBool("SET", "S01", true));
}

TEST_F(IniFileTest, IntegersAreDecimalOrHexAndSwitchesTrueWhenNotZero) {
    struct Case {
        const char* value;
        int asInt;
        bool asBool;
    } cases[] = {
        {"12", 12, true},
        {"  42  ", 42, true},
        {"-5", -5, true},
        {"0x1F", 31, true},
        // A leading zero is still decimal, never octal.
        {"010", 10, true},
        {"-010", -10, true},
        {"09", 9, true},
        {"0X1f", 31, true},
        {"0", 0, false},
        {"0x0", 0, false},
        {"2", 2, true},
        {"abc", 7, true},
        {"12abc", 7, true},
        {"", 7, true},
        {"0x", 7, true},
        {"1.5", 7, true},
        {"99999999999", 7, true},
        // Only decimal and the "0x" prefix: no other prefix, sign or blank inside.
        {"$1F", 7, true},
        {"+7", 7, true},
        {"-0x1F", 7, true},
        {"0x-1", 7, true},
        {"- 5", 7, true},
        {"0xFFFFFFFF", -1, true},
    };
    TIniFile ini(name());
    for (const Case& c : cases) {
        // The same ini reads every case; each put replaces the whole file first.
        put(std::string("[SET]\r\nK=") + c.value + "\r\n");
        // Worked values: 0xFFFFFFFF fills 32 bits and reads as -1, 99999999999 doesn't fit and
        // gives the default, and blanks around 42 are trimmed.
        EXPECT_EQ(ini.ReadInteger("SET", "K", 7), c.asInt) << c.value;
        EXPECT_EQ(ini.ReadBool("SET", "K", true), c.asBool) << c.value;
        // A value that is no integer gives the default either way round.
        bool noInt = c.asInt == 7;
        EXPECT_EQ(ini.ReadBool("SET", "K", false), noInt ? false : c.asBool) << c.value;
    }
}

TEST_F(IniFileTest, NewFileIsCreatedWithCrLf) {
    TIniFile ini(name());
    ini.WriteString("SET", "NOW_ROSEN", "A");
    ini.WriteInteger("SET", "VOICE", -1);
    ini.WriteBool("SET", "S01", true);
    ini.WriteBool("SET", "S02", false);
    // Switches are written as 1 and 0, and a new file gets CRLF breaks and its section header
    // before the first key.
    EXPECT_EQ(get(), "[SET]\r\nNOW_ROSEN=A\r\nVOICE=-1\r\nS01=1\r\nS02=0\r\n");
    EXPECT_EQ(ini.ReadInteger("SET", "VOICE", 3), -1);
    // No temp file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(IniFileTest, WriteReplacesInPlaceAndKeepsEveryOtherLine) {
    const std::string before = "; my settings\r\n"
                               "[Window]\r\n"
                               "Left=10\r\n"
                               "\r\n"
                               "[SET]\r\n"
                               "NOW_ROSEN=A\r\n"
                               "  s01 = 1  \r\n"
                               "EXTRA=keep me\r\n"
                               "\r\n"
                               "[Tail]\r\n"
                               "S01=9\r\n";
    put(before);
    TIniFile ini(name());
    ini.WriteBool("SET", "S01", false);     // existing key, other case
    ini.WriteString("SET", "NOW_EKI", "B"); // new key: after the section's last line
    ini.WriteString("New", "X", "1");       // new section at the end
    // s01 matched S01 ignoring case and blanks, and its rewritten line keeps the file's spelling
    // but drops the blanks; NOW_EKI lands after EXTRA, before the blank line closing the section,
    // and [New] follows a blank line at the end.
    EXPECT_EQ(get(), "; my settings\r\n"
                     "[Window]\r\n"
                     "Left=10\r\n"
                     "\r\n"
                     "[SET]\r\n"
                     "NOW_ROSEN=A\r\n"
                     "s01=0\r\n"
                     "EXTRA=keep me\r\n"
                     "NOW_EKI=B\r\n"
                     "\r\n"
                     "[Tail]\r\n"
                     "S01=9\r\n"
                     "\r\n"
                     "[New]\r\n"
                     "X=1\r\n");
    EXPECT_EQ(ini.ReadInteger("Tail", "S01", 0), 9);
}

TEST_F(IniFileTest, LfFileStaysLfAndALastLineWithoutBreakIsEnded) {
    put("[SET]\nS01=1\nS02=1");
    TIniFile ini(name());
    ini.WriteInteger("SET", "VOICE", 0x10);
    // The new line takes the file's LF, and the unterminated S02=1 first gets its LF so VOICE
    // stays on its own line; 0x10 is written in decimal as 16.
    EXPECT_EQ(get(), "[SET]\nS01=1\nS02=1\nVOICE=16\n");
}

TEST_F(IniFileTest, SectionAndKeyMatchWithoutCaseButDoubleByteCharactersExactly) {
    put("[set]\r\nnow_eki=x\r\n");
    TIniFile ini(name());
    EXPECT_EQ(ini.ReadString("SET", "NOW_EKI", ""), "x");
    EXPECT_EQ(ini.ReadString("Set", "Now_Eki", ""), "x");

    // 0x83 0x41 and 0x83 0x61 are two different katakana: the trail byte is no letter.
    put("[SET]\r\n\x83\x61=small\r\n");
    // A lookup whose second byte differs misses, while the exact bytes find the key.
    EXPECT_EQ(ini.ReadString("SET", "\x83\x41", "none"), "none");
    EXPECT_EQ(ini.ReadString("SET", "\x83\x61", "none"), "small");
}

TEST_F(IniFileTest, JapaneseTextRoundTripsAsCp932) {
    // The folder's name is not ASCII, and the file must end up at the UTF-8 path that get reads
    // back.
    QDir(dir.path()).mkdir(QString::fromUtf8("設定"));
    const std::string utf8Path = dir.path().toStdString() + "/設定/Velkaro.ini";
    TIniFile ini(AnsiString::FromUtf8(utf8Path));
    const AnsiString station = SJ("東京ﾄﾞﾗﾝｾﾞﾙ駅");
    ini.WriteString("SET", "NOW_EKI", station);
    EXPECT_EQ(ini.ReadString("SET", "NOW_EKI", ""), station);
    // The value's bytes reach the file unchanged and read back equal.
    EXPECT_EQ(get(utf8Path), "[SET]\r\nNOW_EKI=" + station.str() + "\r\n");
}

TEST_F(IniFileTest, ValuesAreReadUpTo2047Bytes) {
    struct Case {
        std::string value;
        size_t expected;
    } cases[] = {
        {std::string(2047, 'a'), 2047},
        {std::string(3000, 'a'), 2047},
        // A double-byte character across the limit is left out whole.
        {std::string(2046, 'a') + SJ("駅").str(), 2046},
        {std::string(2045, 'a') + SJ("駅").str(), 2047},
    };
    TIniFile ini(name());
    // With 2046 single bytes the double-byte character would take bytes 2047 and 2048, so it is
    // dropped and 2046 remain; with 2045 it ends exactly at byte 2047 and is kept.
    for (const Case& c : cases) {
        put("[SET]\r\nNOW_EKI=" + c.value + "\r\n");
        AnsiString v = ini.ReadString("SET", "NOW_EKI", "");
        EXPECT_EQ(static_cast<size_t>(v.Length()), c.expected);
        // In each case the result is a prefix of the stored value, with no byte changed.
        EXPECT_EQ(v.str(), c.value.substr(0, c.expected));
    }
}

TEST_F(IniFileTest, GarbageAndHugeLinesGiveDefaultsAndSurviveAWrite) {
    // Each huge line is 4 MiB: one before any section, one without '=' inside [SET], and one as
    // the NOW_EKI value.
    const std::string huge(4 << 20, 'z');
    const std::string garbage = std::string("\0\x01\xff\x81", 4) + "=[\x80\xfe\r\r";
    const std::string before = garbage + "\r\n" + huge +
                               "\r\n"
                               "[SET]\r\n" +
                               huge + "\r\n" +
                               std::string("S02=\0"
                                           "1\r\n",
                                           8) + // a NUL ends the value
                               "NOW_EKI=" +
                               huge + "\r\n" + garbage + "\r\n";
    put(before);
    TIniFile ini(name());
    // S01 is absent and S02's value stops at its NUL, leaving nothing to parse, so both give the
    // default 4.
    EXPECT_EQ(ini.ReadInteger("SET", "S01", 4), 4);
    EXPECT_EQ(ini.ReadInteger("SET", "S02", 4), 4);
    EXPECT_EQ(ini.ReadString("SET", "NOW_EKI", "").Length(), 2047);

    ini.WriteBool("SET", "S01", true);
    // The garbage's lone CRs end lines: the new key follows the last non-blank
    // line, before the two blank lines they leave.
    std::string after = before;
    // before ends with the garbage's two CRs and then CR LF; inserting 3 bytes from the end puts
    // the new line after the first CR, which closes the garbage line, so the CR and the CRLF that
    // follow stay as the two blank lines and every other byte is kept.
    after.insert(after.size() - 3, "S01=1\r\n");
    EXPECT_EQ(get(), after);
}

TEST_F(IniFileTest, AFailedWriteThrowsNamingTheFileAndLosesNothing) {
    // The settings path is a directory.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Velkaro.ini"));
    TIniFile ini(name());
    EXPECT_EQ(ini.ReadString("SET", "NOW_EKI", "d"), "d");
    // The read above gives its default without error though the path is a directory; only the
    // write throws.
    try {
        ini.WriteString("SET", "NOW_EKI", "x");
        FAIL() << "no error";
    } catch (const EInOutError& e) { EXPECT_NE(e.Message.str().find(path()), std::string::npos) << e.what(); }
    EXPECT_TRUE(QDir(QString::fromStdString(path())).isEmpty());
    // Besides the directory itself the folder holds no entry, hidden ones included, so the failed
    // write leaves nothing behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);

    // The folder does not exist.
    TIniFile nowhere(AnsiString::FromUtf8(dir.path().toStdString() + "/missing/Velkaro.ini"));
    // A folder that doesn't exist fails the same way, with EInOutError.
    EXPECT_THROW(nowhere.WriteBool("SET", "S01", true), EInOutError);
}

TEST_F(IniFileTest, AKeyOrValueThatWouldNotReadBackIsRefused) {
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {
        {"NOW_EKI", "B\r\nS02=0"},
        {"K=V", "1"},
        {"[SET]", "1"},
        {" [X", "1"},
    };
    put("[SET]\r\nNOW_EKI=A\r\n");
    TIniFile ini(name());
    // Each case would read back as something else: the CRLF value would add a key S02, the '=' in
    // K=V would split the key, and the lines for [SET] and  [X would begin with '[' once blanks
    // are trimmed.
    for (const Case& c : cases) {
        EXPECT_THROW(ini.WriteString("SET", c.key, c.value), EInOutError) << c.key;
        // WriteStrings doesn't throw but returns the refused key, and the file stays as put either
        // way.
        EXPECT_EQ(ini.WriteStrings("SET", {{c.key, c.value}}), std::vector<AnsiString>{c.key}) << c.key;
        EXPECT_EQ(get(), "[SET]\r\nNOW_EKI=A\r\n") << c.key;
    }
}

TEST_F(IniFileTest, ReadOnlyFolderOrFileThrowsAndKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    const std::string before = "[SET]\r\nS01=1\r\n";
    put(before);
    TIniFile ini(name());
    QFile::setPermissions(QString::fromStdString(path()), QFile::ReadOwner);
    EXPECT_THROW(ini.WriteBool("SET", "S01", false), EInOutError);
    EXPECT_EQ(get(), before);

    QFile::setPermissions(QString::fromStdString(path()), QFile::ReadOwner | QFile::WriteOwner);
    // The file is writable again but the folder is not, and the write still fails, so a writable
    // file alone does not let a write through.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_THROW(ini.WriteBool("SET", "S01", false), EInOutError);
    // Write permission comes back before the check, so QTemporaryDir can delete the folder even if
    // an expectation above failed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(get(), before);
}

TEST_F(IniFileTest, CrLfAndCrLfEachEndALineAndKeepTheirBytesOnAWrite) {
    struct Case {
        const char* before;
        const char* key;
        const char* value;
        const char* after;
        int s01;
    };
    const Case cases[] = {
        // A last line ending in a lone CR: the new key goes after it, the CR stays.
        {"[SET]\r\nS01=0\r", "VOICE", "1", "[SET]\r\nS01=0\rVOICE=1\r\n", 0},
        // A file of CR line ends keeps them; a replaced value keeps its line's break.
        {"[SET]\rS01=0\rS02=1\r", "S01", "1", "[SET]\rS01=1\rS02=1\r", 1},
        {"[SET]\rS01=0\r", "S02", "0", "[SET]\rS01=0\rS02=0\r\n", 0},
        {"[SET]\nS01=0\r\nS02=1\r", "S02", "0", "[SET]\nS01=0\r\nS02=0\r", 0},
        // An LF file: the blank line before a new section must not join the CR before it.
        {"[B]\nK=2\r", "S01", "1", "[B]\nK=2\r\r\n[SET]\nS01=1\n", 1},
    };
    TIniFile ini(name());
    for (const Case& c : cases) {
        put(c.before);
        // Case by case: after a lone CR at the end, VOICE=1 follows it with CRLF; replacing S01 in
        // a CR file keeps that line's CR; a new S02 in a CR file still ends with CRLF; replacing
        // S02 in a mixed file keeps its lone CR; in the LF file the blank line written as CRLF
        // after K=2's CR gives two breaks, then [SET] and S01 use LF.
        ini.WriteString("SET", c.key, c.value);
        EXPECT_EQ(get(), c.after) << c.before;
        EXPECT_EQ(ini.ReadString("SET", c.key, "<none>"), c.value) << c.before;
        // S01 reading 0 after S01=0 and a lone CR shows the CR ended that line instead of joining
        // it to the next key.
        EXPECT_EQ(ini.ReadInteger("SET", "S01", 7), c.s01) << c.before;
    }
}

// Random files built from the bytes that matter to the format: a write of one
// key leaves every other key reading as it did.
TEST_F(IniFileTest, AWriteIntoRandomBytesChangesNoOtherKey) {
    // The pieces that appear twice, =, CR and LF, are drawn twice as often.
    const std::vector<std::string> pieces = {"[SET]",
                                             "[B]",
                                             "[",
                                             "]",
                                             "S01",
                                             "S02",
                                             "K",
                                             "=",
                                             "=",
                                             "0",
                                             "1",
                                             " ",
                                             "\t",
                                             "\r",
                                             "\n",
                                             "\r\n",
                                             "\r",
                                             "\n",
                                             std::string(1, '\0'),
                                             "\x81",
                                             "\x83\x41",
                                             "s01",
                                             ";"};
    const char* sections[] = {"SET", "B"};
    const char* keys[] = {"S01", "S02", "K"};
    // A fixed seed makes every round repeat exactly, so a failing file can be rebuilt from the
    // printed bytes.
    std::mt19937 rng(20240601);
    TIniFile ini(name());
    for (int round = 0; round < 400; ++round) {
        std::string bytes;
        // Files range from 0 to 39 picks, and one pick in eight is any byte at all instead of a
        // piece.
        const int n = static_cast<int>(rng() % 40);
        for (int i = 0; i < n; ++i) {
            if (rng() % 8 == 0) bytes += static_cast<char>(rng() % 256);
            else bytes += pieces[rng() % pieces.size()];
        }
        put(bytes);
        std::map<std::pair<std::string, std::string>, AnsiString> before;
        for (const char* s : sections)
            for (const char* k : keys) before[{s, k}] = ini.ReadString(s, k, "<none>");

        const char* ws = sections[rng() % 2];
        const char* wk = keys[rng() % 3];
        const std::string value = "v" + std::to_string(round);
        ini.WriteString(ws, wk, value.c_str());

        // ASSERT stops at the first bad round and prints the file's bytes escaped.
        ASSERT_EQ(ini.ReadString(ws, wk, "<none>"), value.c_str()) << testing::PrintToString(bytes);
        for (const auto& [at, old] : before) {
            // The written pair is skipped, so only the other five must read as before.
            if (at.first == ws && at.second == wk) continue;
            ASSERT_EQ(ini.ReadString(at.first.c_str(), at.second.c_str(), "<none>"), old)
                << at.first << "/" << at.second << " after writing " << ws << "/" << wk << " into "
                << testing::PrintToString(bytes);
        }
    }
}

TEST_F(IniFileTest, SeveralKeysAreWrittenEachOnItsOwn) {
    put("; mine\r\n[SET]\r\nNOW_EKI=old\r\nS01=1\r\n");
    TIniFile ini(name());
    std::vector<AnsiString> refused = ini.WriteStrings("SET", {{"NOW_ROSEN", "A"},
                                                               {"NOW_EKI", "B\r\nS02=0"},
                                                               {"S01", "0"},
                                                               {"K=V", "1"},
                                                               {"S02", "1"},
                                                               {"S03", AnsiString("x\0y", 3)}});
    // NOW_EKI is refused for its line break, K=V for its '=', and S03 for the NUL inside its
    // three-byte value; the refusals don't stop the other keys.
    EXPECT_EQ(refused, (std::vector<AnsiString>{"NOW_EKI", "K=V", "S03"}));
    // NOW_EKI keeps old, S01 is replaced in place, and the new keys NOW_ROSEN and S02 follow the
    // section's last line in the order given.
    EXPECT_EQ(get(), "; mine\r\n[SET]\r\nNOW_EKI=old\r\nS01=0\r\nNOW_ROSEN=A\r\nS02=1\r\n");

    // Nothing storable: the file is not even created.
    TIniFile fresh(AnsiString::FromUtf8(dir.path().toStdString() + "/fresh.ini"));
    EXPECT_EQ(fresh.WriteStrings("SET", {{"NOW_EKI", "a\nb"}}).size(), 1u);
    EXPECT_FALSE(QFile::exists(dir.path() + "/fresh.ini"));

    // A file that cannot be written: an error naming it, nothing written.
    TIniFile nowhere(AnsiString::FromUtf8(dir.path().toStdString() + "/missing/Velkaro.ini"));
    EXPECT_THROW(nowhere.WriteStrings("SET", {{"S01", "1"}}), EInOutError);
}

} // namespace
