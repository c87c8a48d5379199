// Each test starts from the program's own process-wide state, whatever the
// test before it left (tests/main.cpp resets it before every test).
#include "ProcessState.h"

#include "MediaPlayerFixture.h"

#include "AudioDevice.h"
#include "BoundedCache.h"
#include "CacheBudget.h"
#include "Controls.h"
#include "DictionaryDigest.h"
#include "DirectSS.h"
#include "Exception.h"
#include "FrameFlush.h"
#include "LocalTime.h"
#include "MediaPlayer.h"
#include "Query.h"
#include "Random.h"
#include "Scheduler.h"
#include "SoundBackend.h"
#include "SoundRecording.h"
#include "SpeechOutput.h"
#include "WorkerResults.h"

#include <SDL_mixer.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

// The last test showed a move at virtual time 0; the next one moves at its
// own time 0.
TEST(ProcessStateTest, AMoveAtTheStartOfTheNextTestShowsAtOnce) {
    Scheduler::UseVirtual();
    TPanel host(nullptr, nullptr);
    host.SetBounds(0, 0, 100, 20);
    TShape* block = host.Create<TShape>(&host, TShape::Kind::Rectangle);
    block->SetBounds(0, 0, 10, 10);
    FrameFlush::ApplyAll();
    block->setLeft(30);
    Scheduler::Advance(0);
    ASSERT_EQ(block->Widget()->x(), 30);

    ResetProcessState();
    Scheduler::UseVirtual();
    block->setLeft(60);
    Scheduler::Advance(0);
    EXPECT_EQ(block->Widget()->x(), 60) << "held back by the last test's frame";
}

TEST(ProcessStateTest, TimeSeedDatabaseAndBackEndsAreTheProgramsOwnAgain) {
    RecordingSoundBackend fake;
    InstallSoundBackend(&fake);
    Scheduler::UseVirtual();
    LocalTime::SetFake(3, 4, 5);
    Random::SetSeed(77);
    R(10);
    TQuery::SetDatabasePath("/elsewhere/Velkaro.db");

    ResetProcessState();

    EXPECT_FALSE(Scheduler::IsVirtual());
    EXPECT_NE(&CurrentSoundBackend(), &fake);
    EXPECT_EQ(Random::Seed(), Random::kStartSeed);
    EXPECT_EQ(TQuery::DatabasePath(), "Velkaro.db");
    const TimeOfDay shown = LocalTime::Now();
    const int apart =
        std::abs(shown.Hour * 3600 + shown.Min * 60 + shown.Sec - QTime::currentTime().msecsSinceStartOfDay() / 1000);
    EXPECT_LE(std::min(apart, 24 * 3600 - apart), 2) << "the local time is not the system's";
}

// A shrunken budget, kept entries and a sound device set to fail stay with
// the test that left them.
TEST(ProcessStateTest, CachesAndTheSoundDeviceStartAfresh) {
    BoundedCache<int, int> kept;
    kept.Keep(1, 1, 100);
    CacheBudget::SetLimit(1000);
    AudioDevice::FailOpenings(5);

    ResetProcessState();

    EXPECT_EQ(kept.Count(), 0u);
    EXPECT_EQ(CacheBudget::Limit(), CacheBudget::kStandardLimit);
    EXPECT_TRUE(QTest::qWaitFor([] { return AudioDevice::Open() == AudioDevice::Status::Open; }, 10000))
        << "the sound device still fails";
}

// A sound waiting for an opening that is still under way, a speech control
// that was never detached, and a speech engine that failed to start (a
// names' dictionary MeCab cannot read) stay with the test that left them:
// the next one finds the device closed, the controls free and the engine
// starting.
TEST(ProcessStateTest, TheSoundDeviceAndTheSpeechStartAfresh) {
    QTemporaryDir dir;
    const std::string dic = dir.filePath("Velkaro.dic").toStdString();
    std::ofstream(dic) << "no dictionary";
    ASSERT_TRUE(WriteDigestOf(dic, dic + ".sha256")); // handed to MeCab, which fails on it
    TQuery::SetDatabasePath(dir.filePath("Velkaro.db").toStdString());
    EXPECT_THROW(TDirectSS(), Exception);

    ASSERT_TRUE(dir.isValid());
    writeWav(dir.filePath("tone.wav"), 300);
    TMediaPlayer player;
    int ends = 0;
    player.OnNotify = [&](TObject*) { ++ends; };
    player.setFileName(AnsiString::FromQString(dir.path()) + "\\tone.wav");
    player.Open();
    AudioDevice::HoldOpenings(true);
    const std::uint64_t serial = SpeechOutput::Attach(1);
    player.Play();

    ResetProcessState();

    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the device stayed open";
    EXPECT_TRUE(QTest::qWaitFor([] { return soundThreads() == 0; }, kSoundWaitMs));
    int spoken = 0;
    SpeechOutput::SetObserver([&](int, SpeechOutput::Event, double) { ++spoken; });
    SpeechOutput::Enqueue(1, serial, std::vector<std::uint8_t>(4, 1));
    WaitForWorkers();
    EXPECT_EQ(spoken, 0) << "the control was still attached";
    EXPECT_EQ(ends, 0) << "the waiting sound came back";
    {
        TDirectSS voice; // starts, with the default database's dictionaries
        voice.Speak(L"はい");
        EXPECT_TRUE(QTest::qWaitFor([&] { return spoken == 2; }, 30000)) << spoken;
    }
    SpeechOutput::SetObserver({});
}

} // namespace
