// The sound device after a failed opening: only the sounds and speech of
// that moment are lost, the next event is heard, the tries are spaced and
// reported once per spell; and a device opened for any reason rests.
#include "MediaPlayerFixture.h"

#include "AudioDevice.h"
#include "DirectSS.h"
#include "Exception.h"
#include "MediaPlayer.h"
#include "Scheduler.h"
#include "SpeechOutput.h"
#include "TestEnvironment.h"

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

    // Opens the device and waits until it runs.
    static bool opened() {
        return QTest::qWaitFor([] { return AudioDevice::Open() == AudioDevice::Status::Open && soundThreads() > 0; },
                               kSoundWaitMs);
    }

    // Half a minute of silence: the device lets go.
    void rest() {
        Scheduler::Advance(kRest);
        ASSERT_TRUE(QTest::qWaitFor([] { return soundThreads() == 0; }, kSoundWaitMs));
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
    voice.Speak(L"まもなく電車がまいります");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, kSoundWaitMs)) << "the lost sound reports its end";
    QTest::qWait(500); // time for the speech to come through
    EXPECT_EQ(heard, 0);
    spoken.clear();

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
        QCoreApplication::processEvents();
        EXPECT_GT(soundThreads(), 0) << "rested too early";
        Scheduler::Advance(1);
        EXPECT_TRUE(QTest::qWaitFor([] { return soundThreads() == 0; }, kSoundWaitMs));
    }
}

} // namespace
