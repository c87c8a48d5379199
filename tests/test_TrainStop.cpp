// What is heard when a train stops at its platform: the stop announcement,
// then the end of its own arrival sound and the door sound; nothing else stops.
#include "RunningFixture.h"

#include "PictureButton.h"
#include "VoiceWindow1.h"

#include <QFileInfo>

namespace {

using SoundOp = RecordingSoundBackend::Op;

// Records, with each text spoken, how many sound calls came before it.
class SpeechAmongSounds : public RecordingSpeechEngine {
public:
    explicit SpeechAmongSounds(const RecordingSoundBackend& sound) : sound_(sound) {}
    void Speak(int control, const std::wstring& text) override {
        soundsBefore.push_back(sound_.calls.size());
        RecordingSpeechEngine::Speak(control, text);
    }
    std::vector<size_t> soundsBefore;

private:
    const RecordingSoundBackend& sound_;
};

class TrainStopTest : public RunningTest {
protected:
    void SetUp() override {
        RunningTest::SetUp();
        InstallSpeechEngine(&speaking);
        form->Create<TVoiceForm1>();
        form->S02->setChecked(true);
        form->NowEki = "S";
    }
    std::string FileOn(int player) {
        return QFileInfo(QString::fromStdString(sound.Loaded(Channel(player)))).fileName().toStdString();
    }
    // The index of the first sound call of that kind on the player's channel, -1 when none.
    int FirstCall(SoundOp op, int player) {
        for (size_t i = 0; i < sound.calls.size(); ++i)
            if (sound.calls[i].op == op && sound.calls[i].channel == Channel(player)) return int(i);
        return -1;
    }

    SpeechAmongSounds speaking{sound};
};

TEST_F(TrainStopTest, OnlyItsOwnArrivalSoundStopsAndTheAnnouncementComesFirst) {
    for (bool soundsOn : {true, false}) {
        SCOPED_TRACE(soundsOn ? "train sounds on" : "train sounds off");
        form->S01->setChecked(true);
        // Track 3's train is still far away; track 1's is about to stop.
        form->DispatchTrain(3, false);
        form->Train03->setLeft(StopLeftOf(3) - 8000);
        form->DispatchTrain(1, false);
        form->Train01->setLeft(StopLeftOf(1) + 20);
        ASSERT_TRUE(sound.IsPlaying(Channel(1)));
        form->S01->setChecked(soundsOn);
        sound.calls.clear();
        speaking.calls.clear();
        speaking.soundsBefore.clear();

        RunUntilStopped(1);
        ASSERT_EQ(Offset(1), 0);
        ASSERT_TRUE(form->Train03t->Enabled());

        // The stop announcement of track 1.
        ASSERT_EQ(speaking.soundsBefore.size(), 1u);
        EXPECT_EQ(QString::fromStdWString(speaking.calls.back().text).toStdString(), "S。S。足元にご注意ください。");
        EXPECT_EQ(speaking.calls.back().control, 1);
        EXPECT_EQ(speaking.soundsBefore[0], 0u) << "spoken before any sound of the stop";
        // Track 3's arrival goes on.
        EXPECT_TRUE(sound.IsPlaying(Channel(3)));
        EXPECT_EQ(FileOn(3), "S3_s.wav");
        EXPECT_EQ(FirstCall(SoundOp::Stop, 3), -1);
        if (soundsOn) {
            EXPECT_FALSE(sound.IsPlaying(Channel(1)));
            EXPECT_TRUE(sound.IsPlaying(Channel(5)));
            EXPECT_EQ(FileOn(5), "open1.wav");
            EXPECT_LT(FirstCall(SoundOp::Stop, 1), FirstCall(SoundOp::Play, 5));
        } else {
            // Train sounds off: the arrival sound runs on, no door sound.
            EXPECT_TRUE(sound.IsPlaying(Channel(1)));
            EXPECT_EQ(FileOn(1), "S1_s.wav");
            EXPECT_TRUE(sound.calls.empty());
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Both tracks quiet again for the next case.
        form->Train03t->setEnabled(false);
        for (int player : {1, 3, 5}) Player(player)->Close();
    }
}

} // namespace
