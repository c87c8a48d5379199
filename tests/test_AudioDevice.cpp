// The sound device after a failed opening: only the sounds and speech of
// that moment are lost, the next event is heard, the tries are spaced and
// reported once per spell; a device opened for any reason rests, half a
// minute after the last sound ended; a sound asked for while it closes opens
// it again once.
#include "MediaPlayerFixture.h"

#include "AudioDevice.h"
#include "DirectSS.h"
#include "Exception.h"
#include "MediaPlayer.h"
#include "Scheduler.h"
#include "SpeechOutput.h"
#include "TestEnvironment.h"
#include "WorkerResults.h"

#include <SDL_mixer.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace {

constexpr int64_t kRest = 30000;

// What reaches the speakers: bytes of mixed output that are not silence.
std::atomic<long> heard{0};
void ear(void*, Uint8* stream, int length) {
    for (int i = 0; i < length; ++i)
        if (stream[i]) {
            heard += length;
            return;
        }
}

class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        writeWav(dir.filePath("tone.wav"), 300);
        AudioDevice::FailOpenings(0);
        ASSERT_TRUE(opened());
        Mix_SetPostMix(ear, nullptr); // kept when the device closes and opens again
        rest();
        heard = 0;
    }
    void TearDown() override { AudioDevice::FailOpenings(0); }

    // Opens the device (unless it is) and waits until it runs.
    static bool opened() {
        AudioDevice::Open();
        WaitForWorkers();
        return deviceOpen() && QTest::qWaitFor([] { return soundThreads() > 0; }, kSoundWaitMs); // named a moment later
    }
    // Whether the mixer is open (the device's thread is idle).
    static bool deviceOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }
    // Closed, and its thread has ended.
    static bool rested() {
        return !deviceOpen() && QTest::qWaitFor([] { return soundThreads() == 0; }, kSoundWaitMs);
    }

    // Half a minute of silence: the device lets go.
    void rest() {
        Scheduler::Advance(kRest);
        WaitForWorkers();
        ASSERT_TRUE(rested());
    }

    // The play step of a station event: open the file and play it.
    void playTone(TMediaPlayer& player) {
        player.setFileName(AnsiString::FromQString(dir.path()) + "\\tone.wav");
        player.Open();
        player.Play();
    }

    TestEnvironment env; // virtual time
    QTemporaryDir dir;
};

TEST_F(AudioDeviceTest, AFailedOpeningLosesThatMomentOnlyAndTheNextEventIsHeard) {
    TMediaPlayer player;
    int ends = 0;
    player.OnNotify = [&ends](TObject*) { ++ends; };
    TDirectSS voice;
    std::vector<SpeechOutput::Event> spoken;
    SpeechOutput::SetObserver([&](int, SpeechOutput::Event e, double) { spoken.push_back(e); });

    // A train arrives while the device cannot be opened: its sound and its
    // announcement are lost.
    AudioDevice::FailOpenings(1);
    playTone(player);
    WaitForWorkers(); // the opening has failed before the announcement is made
    voice.Speak(L"まもなく電車がまいります");
    WaitForWorkers(); // the synthesis and what its result starts
    EXPECT_EQ(ends, 1) << "the lost sound reports its end";
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(spoken.empty());

    // Its next event, a few seconds later: both are heard.
    Scheduler::Advance(AudioDevice::kRetryAfterMs);
    playTone(player);
    voice.Speak(L"ドアが開きます");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends == 2; }, kSoundWaitMs));
    EXPECT_GT(heard, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spoken.size() == 2; }, 30000));
    EXPECT_EQ(spoken, (std::vector<SpeechOutput::Event>{SpeechOutput::Event::Start, SpeechOutput::Event::End}));
    SpeechOutput::SetObserver({});
}

TEST_F(AudioDeviceTest, AFailingDeviceIsTriedEveryFewSecondsWithOneMessagePerSpell) {
    TMediaPlayer player;
    int ends = 0;
    player.OnNotify = [&ends](TObject*) { ++ends; };
    // True when the sound was tried (it may still be lost), false when it
    // was refused without a try.
    auto tried = [&] {
        try {
            playTone(player);
        } catch (const EInOutError&) { return false; }
        const int before = ends;
        return QTest::qWaitFor([&] { return ends > before; }, kSoundWaitMs);
    };

    testing::internal::CaptureStderr();
    AudioDevice::FailOpenings(3);
    EXPECT_TRUE(tried());
    Scheduler::Advance(AudioDevice::kRetryAfterMs - 1);
    EXPECT_FALSE(tried()) << "tried again too soon";
    Scheduler::Advance(1);
    EXPECT_TRUE(tried());
    Scheduler::Advance(AudioDevice::kRetryAfterMs);
    EXPECT_TRUE(tried()); // the third failure
    Scheduler::Advance(AudioDevice::kRetryAfterMs);
    EXPECT_TRUE(tried());
    EXPECT_GT(heard, 0) << "the device works again";

    // A later spell is reported again.
    rest();
    AudioDevice::FailOpenings(1);
    EXPECT_TRUE(tried());
    const std::string messages = testing::internal::GetCapturedStderr();
    int lines = 0;
    for (std::size_t at = messages.find("no audio device"); at != std::string::npos;
         at = messages.find("no audio device", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2) << messages;
}

// However the device came to be opened, half a minute of silence lets it go.
TEST_F(AudioDeviceTest, ADeviceOpenedWithoutASoundRestsToo) {
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"a player opens its file",
         [this] {
             TMediaPlayer player;
             player.setFileName(AnsiString::FromQString(dir.path()) + "\\tone.wav");
             player.Open();
         }},
        {"a text is spoken by a control that goes before it is heard",
         [] {
             TDirectSS voice;
             voice.Speak(L"はい");
         }},
    };
    for (const auto& [how, open] : openers) {
        SCOPED_TRACE(how);
        open();
        ASSERT_TRUE(opened());
        Scheduler::Advance(kRest - 1);
        WaitForWorkers();
        EXPECT_TRUE(deviceOpen()) << "rested too early";
        Scheduler::Advance(1);
        WaitForWorkers();
        EXPECT_TRUE(rested());
    }
}

// The half minute counts from the end of the last sound, however it ended,
// not from the opening or the start of the sound.
TEST_F(AudioDeviceTest, TheRestCountsFromTheEndOfTheLastSound) {
    writeWav(dir.filePath("long.wav"), 60000); // longer than the test
    const std::pair<const char*, bool> ways[] = {{"it ends by itself", false}, {"it is stopped", true}};
    for (const auto& [how, stopped] : ways) {
        SCOPED_TRACE(how);
        TMediaPlayer player;
        int ends = 0;
        player.OnNotify = [&ends](TObject*) { ++ends; };
        player.setFileName(AnsiString::FromQString(dir.path()) + (stopped ? "\\long.wav" : "\\tone.wav"));
        player.Open();
        ASSERT_TRUE(opened());
        player.Play(); // starts at once
        // Its end is handed over after the time has moved on, whenever it comes.
        Scheduler::Advance(kRest / 2);
        if (stopped) player.Stop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, kSoundWaitMs));
        WaitForWorkers();
        Scheduler::Advance(kRest - 1);
        WaitForWorkers();
        EXPECT_TRUE(deviceOpen()) << "rested before half a minute of silence";
        Scheduler::Advance(1);
        WaitForWorkers();
        EXPECT_TRUE(rested());
    }
}

// A sound asked for while the device closes opens it again after the close,
// once: the report of that close, coming while the new opening runs, must not
// let a further sound open it a second time (a device opened twice would
// stay open after its next rest).
TEST_F(AudioDeviceTest, ASoundAskedForWhileTheDeviceClosesOpensItOnceAfterTheClose) {
    TMediaPlayer first, second;
    int firstEnds = 0, secondEnds = 0;
    first.OnNotify = [&](TObject*) { ++firstEnds; };
    second.OnNotify = [&](TObject*) { ++secondEnds; };
    for (TMediaPlayer* p : {&first, &second}) p->setFileName(AnsiString::FromQString(dir.path()) + "\\tone.wav");
    first.Open();
    second.Open();
    ASSERT_TRUE(opened());

    AudioDevice::HoldOpenings(true);
    Scheduler::Advance(kRest); // the device closes on its thread
    first.Play();              // asked for meanwhile: an opening follows the close
    // The close is done once the opening waits; its report comes first.
    ASSERT_TRUE(QTest::qWaitFor([] { return AudioDevice::HeldOpenings() == 1; }, kSoundWaitMs));
    QCoreApplication::sendPostedEvents();
    second.Play(); // while the opening still runs
    AudioDevice::HoldOpenings(false);
    WaitForWorkers();
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1) << "times opened";

    ASSERT_TRUE(QTest::qWaitFor([&] { return firstEnds == 1 && secondEnds == 1; }, kSoundWaitMs));
    EXPECT_GT(heard, 0);
    WaitForWorkers();
    rest();
}

} // namespace
