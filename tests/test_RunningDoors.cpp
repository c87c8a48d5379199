// Doors of tracks 2 and 4 and trains placed standing after a load.
#include "RunningFixture.h"

#include "ClearPanel.h"
#include "Image.h"
#include "ImageList.h"
#include "PictureButton.h"

namespace {

using running_fixture::DoorColour;

class RunningDoorsTest : public RunningTest {
protected:
    // The frame shown at a door offset of the track's surface, -1 for white, -2 for other.
    int FrameAt(int n, int x) {
        TImage* surface = n == 2 ? form->iDoor02 : form->iDoor04;
        const QRgb c = surface->Bitmap().pixel(x + 5, 10);
        if (c == qRgb(255, 255, 255)) return -1;
        for (int i = 0; i <= 10; ++i)
            if (c == DoorColour(i)) return i;
        return -2;
    }
    // Brings a train of the track to its stop: the doors start opening.
    void ArriveAndStop(int n) {
        form->DispatchTrain(n, false);
        form->Track(n).Train->setLeft(StopLeftOf(n) + (*form->Track(n).RunsRight ? -20 : 20));
        RunUntilStopped(n);
        ASSERT_EQ(Offset(n), 0);
    }
};

TEST_F(RunningDoorsTest, OpenInTenTicksAndCloseInTwelve) {
    ArriveAndStop(2);
    TLMDHiTimer* timer = form->Door02t;
    ASSERT_TRUE(timer->Enabled());
    EXPECT_EQ(form->Door02->Left(), form->Train02->Left());
    EXPECT_EQ(FrameAt(2, 20), -1);
    std::vector<int> opening;
    for (int t = 1; t <= 10; ++t) {
        Scheduler::Advance(150);
        opening.push_back(FrameAt(2, 100));
        EXPECT_EQ(FrameAt(2, 20), FrameAt(2, 200));
    }
    EXPECT_EQ(opening, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(timer->Enabled());
    EXPECT_EQ(form->DoorStep2, 10);

    form->Clock1ClockTime(form->Clock1, 10, 0, 56);
    ASSERT_TRUE(timer->Enabled());
    std::vector<int> closing;
    for (int t = 1; t <= 11; ++t) {
        Scheduler::Advance(150);
        closing.push_back(FrameAt(2, 20));
    }
    EXPECT_EQ(closing, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 2, 2, 1}));
    Scheduler::Advance(150);
    EXPECT_FALSE(timer->Enabled());
    EXPECT_EQ(form->DoorStep2, 12);
    EXPECT_EQ(form->Door02->Left(), -4000);
    EXPECT_EQ(FrameAt(2, 20), -1);
    EXPECT_EQ(FrameAt(2, 100), -1);
}

TEST_F(RunningDoorsTest, ClosingStartedDuringTheOpeningJumpsToFrame9) {
    ArriveAndStop(4);
    Scheduler::Advance(450);
    EXPECT_EQ(FrameAt(4, 150), 3);
    form->Clock1ClockTime(form->Clock1, 10, 0, 56);
    Scheduler::Advance(150);
    EXPECT_EQ(FrameAt(4, 150), 9);
}

TEST_F(RunningDoorsTest, SecondFiftySixClosesOnlyWhereTheOverlayIsOnTheTrain) {
    ArriveAndStop(2);
    Scheduler::Advance(1500);
    form->Door02->setLeft(-4000); // the departure minute moved it away
    form->Clock1ClockTime(form->Clock1, 10, 1, 56);
    EXPECT_FALSE(form->Door02t->Enabled());
}

TEST_F(RunningDoorsTest, BadDoorOffsetStopsOnlyThatDoorTimer) {
    UseTrainTypes(2, "BAD");
    ArriveAndStop(2);
    ArriveAndStop(4);
    Scheduler::Advance(150);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(form->Door02t->Enabled());
    EXPECT_EQ(form->DoorStep2, 0);
    Scheduler::Advance(1500);
    EXPECT_EQ(form->DoorStep4, 10);
    EXPECT_EQ(FrameAt(4, 10), 10);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RunningDoorsTest, EmptyOffsetsKeepTheTimerTicking) {
    UseTrainTypes(2, "L1"); // a type without doors
    ArriveAndStop(2);
    Scheduler::Advance(3000);
    EXPECT_TRUE(form->Door02t->Enabled());
    EXPECT_EQ(form->DoorStep2, 20);
}

// Only stopping trains have doors: a passing train, even of a type without
// door frames, leaves the door frames and the overlay of its track as they were.
TEST_F(RunningDoorsTest, APassingTrainLeavesTheDoorsAlone) {
    QImage picture(500, 58, QImage::Format_RGB32);
    picture.fill(qRgb(90, 90, 90));
    running_fixture::WriteBmp(appDir + "/Train/P1.dat", picture); // no door frames
    db.Train({{"ROSEN_J", "PASS"}, {"IMAGE", "P1"}, {"TYPE", "Express"}, {"SOUND", "S1"}, {"ZAHYO", "30"}});
    for (int n : {2, 4}) {
        SCOPED_TRACE("track " + std::to_string(n));
        ArriveAndStop(n);
        Scheduler::Advance(1500); // the doors stand open
        TClearPanel* door = form->Track(n).Door;
        TImageList* frames = form->Track(n).DoorFrames;
        const int left = door->Left(), width = door->Width();
        const QImage shown = form->Track(n).DoorSurface->Bitmap();
        std::vector<QImage> before;
        for (int i = 0; i < frames->Count(); ++i) before.push_back(frames->Get(i));
        ASSERT_EQ(before.size(), 11u);

        UseTrainTypes(n, "PASS");
        SetPassing(n, {"10:00"});
        Tick(10, 0, 0);
        ASSERT_TRUE(errors.empty()) << errors.front();
        ASSERT_EQ(form->Track(n).Train->Width(), 500); // the passing train is on its way
        std::vector<QImage> after;
        for (int i = 0; i < frames->Count(); ++i) after.push_back(frames->Get(i));
        EXPECT_TRUE(after == before);
        EXPECT_EQ(door->Left(), left);
        EXPECT_EQ(door->Width(), width);
        EXPECT_TRUE(form->Track(n).DoorSurface->Bitmap() == shown);
        SetPassing(n, {});
    }
}

TEST_F(RunningDoorsTest, LoadDuringTheStayShowsTrainsStanding) {
    SetStops(2, {"09:58 09:59 A", "10:00 10:01 B"});
    SetStops(3, {"10:00 10:01 C"});
    SetStops(4, {"10:01 10:02 D"});
    LocalTime::SetFake(10, 0, 30);
    form->Button2Click(form->Button0);
    EXPECT_TRUE(errors.empty());
    for (int n : {2, 3}) {
        EXPECT_EQ(Offset(n), 0) << n;
        EXPECT_FALSE(form->Track(n).Timer->Enabled());
        EXPECT_EQ(form->Track(n).BoardLabels[1]->Tag(), 1);
    }
    EXPECT_EQ(form->Train04->Left(), -4000); // arrives next minute
    EXPECT_EQ(form->Door02->Left(), form->Train02->Left());
    EXPECT_EQ(form->Door02->Width(), 360);
    for (int x : {20, 100, 200}) EXPECT_EQ(FrameAt(2, x), 10);
    EXPECT_TRUE(sound.calls.empty());

    // It departs from the stop at the 10 ms the load left: 21,610 ms.
    form->Clock1ClockTime(form->Clock1, 10, 1, 0);
    EXPECT_EQ(form->Door02->Left(), -4000);
    while (form->Train02->Tag() > 0) Scheduler::Advance(1);
    EXPECT_EQ(RunUntilStopped(2), 21610);
    EXPECT_EQ(Offset(2), -3200);
}

// A train placed standing on either door track shows its doors open and
// closes them from second 56, as one that stopped there.
TEST_F(RunningDoorsTest, StandingTrainsShowOpenDoorsThatCloseFromSecond56) {
    struct Case {
        int track;
        std::vector<int> doors; // the offsets of its train type
        int width;
    };
    const Case cases[] = {{2, {20, 100, 200}, 360}, {4, {10, 150}, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE("track " + std::to_string(c.track));
        for (int n = 1; n <= 4; ++n) SetStops(n, {});
        SetStops(c.track, {"10:00 10:01 A"});
        LocalTime::SetFake(10, 0, 30);
        form->Button2Click(form->Button0);
        ASSERT_TRUE(errors.empty()) << errors.front();
        TClearPanel* door = c.track == 2 ? form->Door02 : form->Door04;
        EXPECT_EQ(Offset(c.track), 0);
        EXPECT_EQ(door->Left(), form->Track(c.track).Train->Left());
        EXPECT_EQ(door->Width(), c.width);
        Run(25900); // 10:00:55.9: still open
        for (int x : c.doors) EXPECT_EQ(FrameAt(c.track, x), 10) << x;
        EXPECT_EQ(door->Left(), form->Track(c.track).Train->Left());
        Run(2000); // 10:00:57.9: shut, the overlay parked and white
        EXPECT_EQ(door->Left(), -4000);
        for (int x : c.doors) EXPECT_EQ(FrameAt(c.track, x), -1) << x;
    }
}

TEST_F(RunningDoorsTest, StandingTrainWithBadOffsetStopsThePlacement) {
    UseTrainTypes(2, "BAD");
    SetStops(2, {"10:00 10:01 B"});
    SetStops(3, {"10:00 10:01 C"});
    LocalTime::SetFake(10, 0, 30);
    EXPECT_THROW(form->Button2Click(form->Button0), EConvertError);
    EXPECT_EQ(Offset(2), 0);
    EXPECT_EQ(form->Train03->Left(), -4000); // later tracks are not placed
}

} // namespace
