// Whole trains through the clock event on virtual time: boards, countdown,
// doors and the sounds of one train's life.
#include "RunningFixture.h"

#include "ClearPanel.h"
#include "PictureButton.h"
#include "VoiceWindow1.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

using Op = RecordingSoundBackend::Op;

struct Heard {
    Op op;
    int channel;
    std::string file;
    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Heard& h) {
    static const char* names[] = {"Open", "Play", "Stop", "Close"};
    return os << names[int(h.op)] << "@" << h.channel << ":" << h.file;
}

class RunningStationTest : public RunningTest {
protected:
    // Opens, plays and stops as heard, without the closes.
    std::vector<Heard> Heard_() const {
        std::vector<Heard> out;
        for (const auto& c : sound.calls)
            if (c.op != Op::Close)
                out.push_back({c.op, c.channel, QFileInfo(QString::fromStdString(c.path)).fileName().toStdString()});
        return out;
    }
};

TEST_F(RunningStationTest, StoppingTrainOnTrack2FromArrivalToDeparture) {
    SetStops(2, {"10:00 10:01 Rapid", "10:05 10:06 Local", "10:09 10:10 Last"});
    LocalTime::SetFake(9, 59, 59, 500);
    Run(500); // 10:00:00, the minute step
    TLabel* next = form->Track(2).BoardLabels[1];
    EXPECT_EQ(form->Info05_2->Caption(), "10:00");
    EXPECT_EQ(form->Info08_2->Caption(), "10:00");
    EXPECT_EQ(next->Tag(), 1);
    EXPECT_TRUE(form->Train02t->Enabled());
    EXPECT_EQ(form->Train02->Hint(), "Rapid");
    EXPECT_EQ(form->Train02->Width(), 360);
    EXPECT_EQ(form->Door02->Width(), 360);
    const int start = Offset(2);
    EXPECT_GE(start, kPanelWidth + 2500 - StopLeftOf(2));
    EXPECT_LE(start, kPanelWidth + 4498 - StopLeftOf(2));
    EXPECT_EQ(start % 2, (kPanelWidth - StopLeftOf(2)) % 2);

    // The board line blinks while the train is due.
    const bool shown = next->Visible();
    Run(500);
    EXPECT_NE(next->Visible(), shown);

    Run(40000); // 10:00:41: stopped, doors open
    EXPECT_FALSE(form->Train02t->Enabled());
    EXPECT_EQ(Offset(2), 0);
    EXPECT_EQ(form->Door02->Left(), form->Train02->Left());
    EXPECT_FALSE(form->Door02t->Enabled());
    EXPECT_EQ(form->DoorStep2, 10);

    Run(16000); // 10:00:57: doors closing since second 56
    EXPECT_TRUE(form->Door02t->Enabled());
    EXPECT_EQ(form->Door02t->Tag(), 1);
    Run(2000);
    EXPECT_FALSE(form->Door02t->Enabled());
    EXPECT_EQ(form->DoorStep2, 12);
    EXPECT_EQ(form->Door02->Left(), -4000);

    Run(1500); // 10:01:00: the board moves on, the countdown starts
    EXPECT_EQ(form->Info06_2->Caption(), "10:01");
    EXPECT_EQ(next->Tag(), 0);
    EXPECT_TRUE(next->Visible());
    EXPECT_EQ(next->Caption(), "10:06 Local");
    EXPECT_EQ(form->Track(2).BoardLabels[2]->Caption(), "10:10 Last");
    EXPECT_GE(form->Train02->Tag(), 1);
    EXPECT_LE(form->Train02->Tag(), 3);
    Run(4200); // at most three ticks of 1400 ms
    EXPECT_EQ(form->Train02->Tag(), 0);
    EXPECT_EQ(form->Train02t->Tag(), 1);
    EXPECT_TRUE(form->Train02t->Enabled());
    Run(23000);
    EXPECT_FALSE(form->Train02t->Enabled());
    EXPECT_EQ(Offset(2), -3200);

    const int p2 = Channel(2), p6 = Channel(6);
    std::vector<Heard> expected = {{Op::Open, p2, "S2_s.wav"},   {Op::Play, p2, "S2_s.wav"}, // dispatch
                                   {Op::Stop, p2, "S2_s.wav"}, // the stop cuts the arrival sound
                                   {Op::Open, p6, "open2.wav"},  {Op::Play, p6, "open2.wav"},  // door sound
                                   {Op::Open, p2, "close2.wav"}, {Op::Play, p2, "close2.wav"}, // second 53
                                   {Op::Open, p2, "S2_r.wav"},   {Op::Play, p2, "S2_r.wav"}};  // end of the countdown
    EXPECT_EQ(Heard_(), expected);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RunningStationTest, AnnouncementsAtDispatchStopAndSecond48) {
    VoiceForm1 = form->Create<TVoiceForm1>();
    form->S02->setChecked(true);
    SetStops(1, {"10:00 10:01 A"});
    LocalTime::SetFake(9, 59, 59, 900);
    auto spoken = [&] {
        int n = 0;
        for (const auto& c : speech.calls) n += c.control == 1 && c.op == RecordingSpeechEngine::Op::Speak;
        return n;
    };
    Run(1000);
    EXPECT_EQ(spoken(), 1); // the train is coming
    Run(40000);
    ASSERT_FALSE(form->Train01t->Enabled());
    EXPECT_EQ(spoken(), 2); // it stands at the platform
    Run(8000);
    EXPECT_EQ(spoken(), 3); // second 48: it departs
    form->S02->setChecked(false);
    Run(60000);
    EXPECT_EQ(spoken(), 3);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RunningStationTest, SilentWithSoundsOff) {
    form->S01->setChecked(false);
    SetStops(1, {"10:00 10:01 A"});
    SetStops(2, {"10:00 10:01 B"});
    data->PassScheduleOf(3)->Add("10:00");
    LocalTime::SetFake(9, 59, 59, 900);
    Run(90000);
    EXPECT_TRUE(sound.calls.empty());
    EXPECT_EQ(form->Door02->Left(), -4000); // the doors still opened and closed
    EXPECT_EQ(form->DoorStep2, 12);
    EXPECT_EQ(Offset(1), -3200);
}

TEST_F(RunningStationTest, EndReportClosesTheFirstPlayerOnlyWithSoundsOn) {
    form->DispatchTrain(1, false);
    ASSERT_TRUE(form->MediaPlayer1->IsOpen());
    form->S01->setChecked(false);
    sound.Finish(Channel(1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->MediaPlayer1->IsOpen());
    form->S01->setChecked(true);
    form->MediaPlayer5->OnNotify(form->MediaPlayer5); // the door sound of track 1 ends
    EXPECT_FALSE(form->MediaPlayer1->IsOpen());
}

TEST_F(RunningStationTest, MissingSoundsAreSilent) {
    QFile::remove(appDir + "/Sound/exp.wav");
    QFile::remove(appDir + "/Sound/S1_s.wav");
    form->NoPassing3 = false;
    form->DispatchTrain(3, true);
    form->DispatchTrain(1, false);
    EXPECT_TRUE(form->Train03t->Enabled());
    EXPECT_TRUE(form->Train01t->Enabled());
    EXPECT_FALSE(form->MediaPlayer1->IsOpen());
    EXPECT_FALSE(form->MediaPlayer3->IsOpen());
    EXPECT_TRUE(errors.empty());
}

TEST_F(RunningStationTest, SoundNameFromDataMayNotLeaveTheSoundFolder) {
    UseTrainTypes(2, "ESCAPE");
    SetStops(2, {"10:00 10:01 A"});
    LocalTime::SetFake(9, 59, 59, 900);
    Run(1000); // the picture "../T2" is refused too
    EXPECT_EQ(errors.size(), 1u);
    for (const auto& c : sound.calls) EXPECT_EQ(c.path.find(".."), std::string::npos) << c.path;
    EXPECT_FALSE(form->MediaPlayer2->IsOpen());
}

TEST_F(RunningStationTest, TerminatingTrainStopsWithoutBoardAndLeaves) {
    data->Query0->Next(); // the station with END set
    data->TurnScheduleOf(4)->Add("10:00-10:01");
    LocalTime::SetFake(9, 59, 59, 900);
    Run(50000);
    EXPECT_FALSE(form->Train04t->Enabled());
    EXPECT_EQ(Offset(4), 0);
    EXPECT_EQ(form->Track(4).BoardLabels[1]->Tag(), 0);
    Run(20000); // 10:01:10: departed
    EXPECT_EQ(form->Door04->Left(), -4000);
    EXPECT_EQ(form->Train04t->Tag(), 1);
    Run(30000);
    EXPECT_EQ(Offset(4), 3200);
    // No chime for a train that ends its run here.
    for (const auto& h : Heard_()) EXPECT_NE(h.file, "close4.wav");
}

TEST_F(RunningStationTest, TurnScheduleIgnoredWithoutEnd) {
    data->TurnScheduleOf(4)->Add("10:00-10:01");
    Tick(10, 0, 0);
    EXPECT_FALSE(form->Train04t->Enabled());
    EXPECT_EQ(form->Train04->Left(), -4000);
}

TEST_F(RunningStationTest, DepartureMinuteEqualToNextArrival) {
    SetStops(1, {"10:00 10:01 A", "10:01 10:02 B"});
    LocalTime::SetFake(9, 59, 59, 900);
    Run(50000);
    ASSERT_EQ(Offset(1), 0);
    Run(10100); // 10:01:00.000
    // The board moved on, then the next arrival marked it due again.
    EXPECT_EQ(form->Track(1).BoardLabels[1]->Tag(), 1);
    EXPECT_EQ(form->Track(1).BoardLabels[1]->Caption(), "10:02 B");
    // The standing picture was reused: it starts anew at 200 ms per step, with a countdown set.
    EXPECT_TRUE(form->Train01t->Enabled());
    EXPECT_EQ(form->Train01t->Interval(), 200);
    EXPECT_GT(Offset(1), 2000);
    EXPECT_GE(form->Train01->Tag(), 1);
    // The countdown switches it to departure: it crawls in at 200 ms, runs
    // through the platform without stopping and leaves.
    Run(8000);
    EXPECT_EQ(form->Train01t->Tag(), 1);
    EXPECT_EQ(form->Train01t->Interval(), 200);
    Run(600000);
    EXPECT_FALSE(form->Train01t->Enabled());
    EXPECT_EQ(Offset(1), -3200);
}

TEST_F(RunningStationTest, DoubledSecondZeroDispatchesAgain) {
    SetStops(1, {"10:00 10:01 A"});
    Tick(10, 0, 0);
    const int first = form->Train01->Left();
    Scheduler::Advance(1000);
    Tick(10, 0, 0);
    EXPECT_TRUE(form->Train01t->Enabled());
    EXPECT_NE(form->Train01->Left(), first - 200); // a new start position, not the old run
    EXPECT_GT(Offset(1), 2500);
    int opens = 0;
    for (const auto& h : Heard_()) opens += h.op == Op::Open && h.file == "S1_s.wav";
    EXPECT_EQ(opens, 2);
    // A departure reported twice draws the countdown anew.
    Tick(10, 1, 0);
    EXPECT_GE(form->Train01->Tag(), 1);
}

TEST_F(RunningStationTest, LostSecondZeroLeavesTheTrainStanding) {
    SetStops(3, {"10:00 10:01 A", "10:07 10:08 B"});
    Tick(10, 0, 0);
    RunUntilStopped(3);
    ASSERT_EQ(Offset(3), 0);
    // 10:01:00 never comes: the train stays and its line keeps blinking.
    for (unsigned short m = 1; m <= 3; ++m)
        for (unsigned short s : {1, 48, 53, 56}) Tick(10, m, s);
    Scheduler::Advance(10000);
    EXPECT_EQ(Offset(3), 0);
    EXPECT_EQ(form->Track(3).BoardLabels[1]->Tag(), 1);
    int chimes = 0;
    for (const auto& h : Heard_()) chimes += h.op == Op::Open && h.file == "close3.wav";
    EXPECT_EQ(chimes, 3);
}

TEST_F(RunningStationTest, MissingTrainPictureIsReportedAndTheClockGoesOn) {
    UseTrainTypes(1, "NOPIC");
    SetStops(1, {"10:00 10:01 A"});
    SetStops(3, {"10:00 10:01 B"});
    LocalTime::SetFake(9, 59, 59, 900);
    Run(1000);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(form->Train01t->Enabled());
    // The later tracks of that minute are not dispatched; the next minute runs.
    EXPECT_FALSE(form->Train03t->Enabled());
    EXPECT_EQ(form->Track(1).BoardLabels[1]->Tag(), 1);
    Run(60000);
    EXPECT_EQ(form->Info05_2->Caption(), "10:01");
    EXPECT_EQ(form->Track(3).BoardLabels[1]->Tag(), 0);
}

TEST_F(RunningStationTest, BrokenDoorFrameIsReportedAndTheClockGoesOn) {
    QFile f(appDir + "/Train/Door/T2_4.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a bitmap");
    f.close();
    SetStops(2, {"10:00 10:01 A"});
    LocalTime::SetFake(9, 59, 59, 900);
    Run(1000);
    ASSERT_EQ(errors.size(), 1u);
    // The new picture is shown where the old one was; the motion did not start.
    EXPECT_EQ(form->Train02->Hint(), "Rapid");
    EXPECT_EQ(form->Train02->Left(), -4000);
    EXPECT_FALSE(form->Train02t->Enabled());
    Run(60000);
    EXPECT_EQ(form->Info06_2->Caption(), "10:01");
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
