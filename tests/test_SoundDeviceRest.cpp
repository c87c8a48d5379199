// The sound device at rest between sounds.
#include "MediaPlayerFixture.h"

#include "AudioDevice.h"
#include "DirectSS.h"
#include "MediaPlayer.h"
#include "Scheduler.h"
#include "SpeechOutput.h"
#include "WorkerResults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// After half a minute of silence the sound device rests: no thread of it is
// left, and the next sound or speech opens it again and plays in full.
class SoundDeviceRestTest : public MediaPlayerTest {
protected:
    void SetUp() override {
        MediaPlayerTest::SetUp();
        Scheduler::UseVirtual();
    }
    static constexpr int64_t kRest = 30000;

    // Plays the fixture's file, counting its end reports in `reports`.
    void playCounted(TMediaPlayer& p, const char* name, int& reports) {
        p.OnNotify = [&reports](TObject*) { ++reports; };
        p.setFileName(programPath(name));
        p.Open();
        p.Play();
    }
};

TEST_F(SoundDeviceRestTest, HalfAMinuteOfSilenceEndsItsThreadAndTheNextSoundStillPlays) {
    TMediaPlayer p;
    int reports = 0;
    playCounted(p, "short.wav", reports);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports == 1; }, kSoundWaitMs));
    WaitForWorkers();
    p.Open(); // ready to play again, as a station keeps its sounds
    EXPECT_TRUE(QTest::qWaitFor([] { return soundThreads() > 0; }, kSoundWaitMs)); // named a moment after the opening
    Scheduler::Advance(kRest - 1);
    WaitForWorkers();
    EXPECT_GT(soundThreads(), 0) << "rested too early";
    Scheduler::Advance(1);
    WaitForWorkers(); // it closes off the main thread
    EXPECT_TRUE(QTest::qWaitFor([] { return soundThreads() == 0; }, kSoundWaitMs));

    p.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports == 2; }, kSoundWaitMs));
    EXPECT_GT(soundThreads(), 0);

    // Speech whose synthesis ends while the device rests plays as well.
    std::vector<SpeechOutput::Event> heard;
    SpeechOutput::SetObserver([&](int, SpeechOutput::Event e, double) { heard.push_back(e); });
    {
        TDirectSS ss;
        ss.Speak(L"はい");
        Scheduler::Advance(kRest);
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard.size() == 2; }, 30000));
    }
    SpeechOutput::SetObserver({});
    EXPECT_EQ(heard, (std::vector<SpeechOutput::Event>{SpeechOutput::Event::Start, SpeechOutput::Event::End}));
}

TEST_F(SoundDeviceRestTest, ASoundStillPlayingKeepsTheDevice) {
    writeWav(dir.filePath("minute.wav"), 60000); // still playing in real time when the test ends
    TMediaPlayer p;
    int reports = 0;
    playCounted(p, "minute.wav", reports);
    WaitForWorkers();
    ASSERT_TRUE(QTest::qWaitFor([] { return soundThreads() > 0; }, kSoundWaitMs)); // named a moment after the opening
    Scheduler::Advance(2 * kRest);
    WaitForWorkers();
    EXPECT_EQ(reports, 0) << "cut off";
    EXPECT_GT(soundThreads(), 0);
    p.Stop();
    WaitForWorkers();
    EXPECT_EQ(reports, 1);
    Scheduler::Advance(kRest);
    WaitForWorkers();
    EXPECT_TRUE(QTest::qWaitFor([] { return soundThreads() == 0; }, kSoundWaitMs));
}

} // namespace
