// What the platforms hear through a minute and a half of the station: a train
// placed standing, stopping trains, a passing train and one still moving at
// second 48, each announcement spoken on its track's control.
#include "RunningFixture.h"

#include "PictureButton.h"
#include "VoiceWindow1.h"

namespace {

using Said = std::pair<int, std::string>; // track, text

class AnnouncementsHeardTest : public RunningTest {
protected:
    void SetUp() override {
        RunningTest::SetUp();
        form->Create<TVoiceForm1>();
        form->S02->setChecked(true);
        form->NowEki = "S"; // the station row Query0 stands on: no connection text
        const char* numbers[4] = {"1", "2", "7", "8"};
        for (int n = 1; n <= 4; ++n) form->Track(n).SignLabels[2]->setCaption(numbers[n - 1]);
    }
    std::vector<Said> Spoken() const {
        std::vector<Said> out;
        for (const auto& c : speech.calls)
            if (c.op == RecordingSpeechEngine::Op::Speak)
                out.push_back({c.control, QString::fromStdWString(c.text).toStdString()});
        return out;
    }
};

TEST_F(AnnouncementsHeardTest, AMinuteAtTheStationAsHeard) {
    // As the load leaves the boards: the next departure of each track.
    SetStops(1, {"10:00 10:01 A", "10:05 10:06 B"});
    SetStops(3, {"10:00 10:01 C"});
    SetStops(4, {"09:59 10:00 D"});
    form->Track(1).BoardLabels[1]->setCaption("10:01 A");
    form->Track(3).BoardLabels[1]->setCaption("10:01 C");
    form->Track(4).BoardLabels[1]->setCaption("10:00 D");
    data->PassScheduleOf(2)->Add("10:00");

    // Loaded during the stay of track 4's train: it is placed standing.
    LocalTime::SetFake(9, 59, 30);
    form->Button2Click(form->Button0);
    Run(30050); // 10:00:00.050: the minute step has dispatched
    ASSERT_TRUE(form->Train03t->Enabled());
    // Track 3's train comes from far away: it still moves at second 48.
    form->Train03->setLeft(StopLeftOf(3) - 9000);
    Run(58000); // 10:00:58
    ASSERT_FALSE(form->Train03t->Enabled());
    ASSERT_EQ(Offset(3), 0);

    const std::string atPlatform = "S。S。足元にご注意ください。";
    const std::vector<Said> expected = {
        {4, atPlatform},                                                           // placed at 09:59:30
        {4, "8番のりばから、電車が発車します。扉に、ご注意ください。"},            // 09:59:48
        {1, "まもなく、1番のりばに。A行き、電車が、到着します。ご注意ください。"}, // 10:00:00
        {2, "まもなく、2番線を、電車が通過します。白線の内側まで、お下がりください。"},
        {3, "まもなく、7番線に。C行き、電車が、到着します。ご注意ください。"},
        {1, atPlatform},                                                // track 1 stops
        {1, "1番のりばから、電車が発車します。扉に、ご注意ください。"}, // 10:00:48
        {3, atPlatform},                                                // track 3 stops after 48
    };
    EXPECT_EQ(Spoken(), expected);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
