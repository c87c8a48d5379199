// The sound players: opening, playing and the report of a sound's end.
#include "MediaPlayerFixture.h"

#include "Exception.h"
#include "MediaPlayer.h"
#include "SoundBackend.h"
#include "SoundRecording.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>

namespace {

TEST_F(MediaPlayerTest, PlayAndStopNeedAnOpenFileCloseNeverFails) {
    TMediaPlayer p;
    EXPECT_FALSE(p.IsOpen());
    EXPECT_THROW(p.Play(), Exception);
    EXPECT_THROW(p.Stop(), Exception);
    EXPECT_NO_THROW(p.Close());

    p.setFileName(programPath("nothing.wav"));
    EXPECT_THROW(p.Open(), EInOutError);
    EXPECT_FALSE(p.IsOpen());

    p.setFileName(programPath("short.wav"));
    ASSERT_NO_THROW(p.Open());
    EXPECT_TRUE(p.IsOpen());
    EXPECT_NO_THROW(p.Stop()); // open but not playing
    EXPECT_TRUE(p.IsOpen());
    p.Close();
    EXPECT_FALSE(p.IsOpen());
    EXPECT_THROW(p.Play(), Exception);
}

TEST_F(MediaPlayerTest, AFailedOpenClosesThePreviousFile) {
    TMediaPlayer p;
    p.setFileName(programPath("long.wav"));
    p.Open();
    p.Play();
    p.setFileName(programPath("missing.wav"));
    EXPECT_THROW(p.Open(), EInOutError);
    EXPECT_FALSE(p.IsOpen());
    EXPECT_THROW(p.Play(), Exception);
}

// A truncated sound file (shorter than the mixer's 12-byte probe) fails to
// open, and every failed opening closes its file again.
TEST_F(MediaPlayerTest, AFileThatFailsToOpenLeavesNoFileHandleOpen) {
    // Handles of this process on the test's own files (other threads open
    // handles of their own meanwhile).
    const std::string folder = std::filesystem::canonical(dir.path().toStdString()).string() + "/";
    auto openHere = [&] {
        int n = 0;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code ec;
            if (std::filesystem::read_symlink(fd.path(), ec).string().starts_with(folder)) ++n;
        }
        return n;
    };
    TMediaPlayer p;
    for (int length = 1; length <= 11; ++length) {
        QFile f(dir.filePath("cut.wav"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(length, 'x'));
        f.close();
        p.setFileName(programPath("cut.wav"));
        for (int i = 0; i < 30; ++i) {
            EXPECT_THROW(p.Open(), EInOutError);
            EXPECT_FALSE(p.IsOpen());
        }
        EXPECT_EQ(openHere(), 0) << length << " bytes";
    }
}

// A damaged WAV whose chunk sizes claim about 4 GB costs no more memory than
// the file holds, and plays the samples it has, in either form the loader
// takes: with its RIFF header, or starting at "WAVE" (42 bytes here).
TEST_F(MediaPlayerTest, AWavClaimingMoreThanItHoldsPlaysWhatItHasWithoutAllocatingTheClaim) {
    auto peakKb = [] {
        QFile status("/proc/self/status");
        if (!status.open(QIODevice::ReadOnly)) return -1LL;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmPeak:")) return line.mid(7).trimmed().split(' ').front().toLongLong();
        return -1LL;
    };
    QFile f(dir.filePath("short.wav"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray wav = f.readAll();
    f.close();
    const QByteArray claim("\xf0\xff\xff\xff", 4);
    QByteArray riff = wav;
    for (int at : {4, 40}) // the RIFF size and the data chunk's size
        riff.replace(at, 4, claim);
    QByteArray wave = wav.mid(8, 42); // "WAVE", the fmt chunk and 6 bytes of data
    wave.replace(32, 4, claim);
    const struct {
        const char* form;
        QByteArray bytes;
    } cases[] = {{"RIFF", riff}, {"WAVE", wave}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const std::string name = std::string("claims-") + c.form + ".wav";
        QFile damaged(dir.filePath(QString::fromStdString(name)));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(c.bytes);
        damaged.close();

        TMediaPlayer p;
        int reports = 0;
        p.OnNotify = [&](TObject*) { ++reports; };
        p.setFileName(programPath(name.c_str()));
        const long long before = peakKb();
        ASSERT_GT(before, 0);
        ASSERT_NO_THROW(p.Open());
        EXPECT_LT(peakKb() - before, 512 * 1024) << "kB of address space more at the peak";
        p.Play();
        ASSERT_TRUE(QTest::qWaitFor([&] { return reports > 0; }, kSoundWaitMs)); // the little it holds
    }
}

TEST_F(MediaPlayerTest, TheEndOfASoundIsReportedOnceOnTheMainThread) {
    TMediaPlayer p;
    int reports = 0;
    bool onMainThread = false;
    TObject* sender = nullptr;
    p.OnNotify = [&](TObject* s) {
        ++reports;
        sender = s;
        onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    };
    p.setFileName(programPath("short.wav"));
    p.Open();
    p.Play();
    EXPECT_EQ(reports, 0); // asynchronous
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports > 0; }, kSoundWaitMs));
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(sender, &p);
    EXPECT_TRUE(p.IsOpen()); // the player stays open until a handler closes it

    // The same file plays again from its start after a new Open.
    p.Open();
    p.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports > 1; }, kSoundWaitMs));
    EXPECT_EQ(reports, 2);
}

TEST_F(MediaPlayerTest, StopReportsTheEndButOpenAndCloseCutOffSilently) {
    TMediaPlayer p;
    int reports = 0;
    p.OnNotify = [&](TObject*) { ++reports; };
    p.setFileName(programPath("long.wav"));
    p.Open();
    p.Play();
    p.Stop();
    QCoreApplication::processEvents(); // the report was posted by Stop
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(p.IsOpen());

    p.Play();
    p.Open(); // cut off by the next opening
    p.Play();
    p.Close(); // cut off by closing
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 1);
}

TEST_F(MediaPlayerTest, AReportForADestroyedPlayerIsDropped) {
    bool ran = false;
    {
        TMediaPlayer p;
        p.OnNotify = [&](TObject*) { ran = true; };
        p.setFileName(programPath("long.wav"));
        p.Open();
        p.Play();
        p.Stop(); // report queued
    }
    TMediaPlayer next; // takes the same channel
    next.OnNotify = [&](TObject*) { ran = true; };
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

// A sound file changed on disk since it was last opened plays as it is now.
// Each file first holds 4410 samples declared at 200 a second (22 s, longer
// than a test waits), then a short sound; the player must end quickly.
TEST_F(MediaPlayerTest, ASoundFileRewrittenOnDiskPlaysItsNewContent) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::uint32_t samples; // of the new content, at 22050 a second
        bool laterTime;        // else the old modification time is put back
    };
    for (const Case& c : {Case{"same_size.wav", 4410, true}, Case{"other_size.wav", 2205, false}}) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        writeWavSamples(path, 4410, 200);
        TMediaPlayer p;
        int reports = 0;
        p.OnNotify = [&](TObject*) { ++reports; };
        p.setFileName(programPath(c.name));
        p.Open();
        p.Play();
        p.Close();

        const fs::path local = path.toStdString();
        const fs::file_time_type old = fs::last_write_time(local);
        writeWavSamples(path, c.samples, 22050);
        fs::last_write_time(local, c.laterTime ? old + std::chrono::seconds(10) : old);
        p.Open();
        p.Play();
        EXPECT_TRUE(QTest::qWaitFor([&] { return reports > 0; }, kSoundWaitMs)) << "the old 22 s sound played";
    }
}

// A file that cannot be played gives its error whether or not a good version
// of it was played before, and plays once it is mended.
TEST_F(MediaPlayerTest, ABrokenVersionOfAFileFailsAndAMendedOnePlays) {
    namespace fs = std::filesystem;
    const QString path = dir.filePath("mended.wav");
    const fs::path local = path.toStdString();
    auto breakFile = [&] {
        const fs::file_time_type old = fs::last_write_time(local);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("RIFF not a sound");
        f.close();
        fs::last_write_time(local, old + std::chrono::seconds(10));
    };
    TMediaPlayer p;
    int reports = 0;
    p.OnNotify = [&](TObject*) { ++reports; };
    p.setFileName(programPath("mended.wav"));
    writeWav(path, 50);
    p.Open();
    breakFile();
    EXPECT_THROW(p.Open(), EInOutError);
    EXPECT_THROW(p.Open(), EInOutError); // nor is the failure remembered as a sound
    EXPECT_FALSE(p.IsOpen());

    writeWav(path, 50);
    fs::last_write_time(local, fs::last_write_time(local) + std::chrono::seconds(20));
    ASSERT_NO_THROW(p.Open());
    p.Play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return reports > 0; }, kSoundWaitMs));
}

// Players of one file play it each on their own: stopping or closing one, or
// another back end taking over, leaves the other playing to its end.
TEST_F(MediaPlayerTest, PlayersOfTheSameFilePlayItIndependently) {
    writeWav(dir.filePath("shared.wav"), 1000);
    auto first = std::make_unique<TMediaPlayer>();
    TMediaPlayer second;
    int firstReports = 0, secondReports = 0;
    first->OnNotify = [&](TObject*) { ++firstReports; };
    second.OnNotify = [&](TObject*) { ++secondReports; };
    for (TMediaPlayer* p : {first.get(), &second}) {
        p->setFileName(programPath("shared.wav"));
        p->Open();
        p->Play();
    }
    first->Stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(firstReports, 1);
    first->Play();
    first->Close();
    first.reset();
    RecordingSoundBackend fake;
    SoundBackend* sdl = InstallSoundBackend(&fake);
    InstallSoundBackend(sdl);
    QCoreApplication::processEvents();
    EXPECT_EQ(secondReports, 0) << "cut off";
    EXPECT_TRUE(QTest::qWaitFor([&] { return secondReports > 0; }, kSoundWaitMs)) << "silenced without an end";
    EXPECT_EQ(secondReports, 1);
}

TEST(MediaPlayerChannels, EightPlayersEachOnTheirOwnChannel) {
    std::vector<std::unique_ptr<TMediaPlayer>> players;
    for (int i = 0; i < 8; ++i) {
        players.push_back(std::make_unique<TMediaPlayer>());
        EXPECT_EQ(players.back()->Channel(), i);
    }
    EXPECT_THROW(TMediaPlayer(), Exception);
    players[3].reset();
    EXPECT_EQ(TMediaPlayer().Channel(), 3);
}

} // namespace
