// Train motion on virtual time: approach, stop, departure and passing runs.
#include "RunningFixture.h"

#include "PictureButton.h"

#include <ostream>
#include <string>

namespace {

struct ApproachCase {
    int track;
    int distance;   // from the stop position, on the side the train comes from
    int endOffset;  // where it stands, relative to StopLeft
    int64_t stopMs; // 0: not checked
};

void PrintTo(const ApproachCase& c, std::ostream* os) { *os << "track " << c.track << " from " << c.distance << " px"; }

class RunningMotion : public RunningTest, public ::testing::WithParamInterface<ApproachCase> {};

TEST_P(RunningMotion, StoppingTrainStopsWhereAndWhenExpected) {
    const ApproachCase c = GetParam();
    form->DispatchTrain(c.track, false);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(form->Track(c.track).Timer->Enabled());
    ASSERT_EQ(form->Track(c.track).Timer->Interval(), 10);
    // Put the train at a known distance (the dispatch drew a random one).
    const int side = *form->Track(c.track).RunsRight ? -1 : 1;
    form->Track(c.track).Train->setLeft(StopLeftOf(c.track) + side * c.distance);

    const int64_t took = RunUntilStopped(c.track);
    EXPECT_FALSE(form->Track(c.track).Timer->Enabled());
    EXPECT_EQ(Offset(c.track), c.endOffset);
    if (c.stopMs) { EXPECT_EQ(took, c.stopMs); }
    EXPECT_EQ(form->Track(c.track).Timer->Interval(), 200);
    // Nothing moves afterwards.
    const int left = form->Track(c.track).Train->Left();
    Scheduler::Advance(5000);
    EXPECT_EQ(form->Track(c.track).Train->Left(), left);
}

INSTANTIATE_TEST_SUITE_P(EvenAndOdd, RunningMotion,
                         ::testing::Values(ApproachCase{1, 4800, 0, 30335}, // leftwards, even
                                           ApproachCase{3, 4800, 0, 30335}, // rightwards, even
                                           ApproachCase{2, 4801, 1, 0},     // leftwards, odd: one short
                                           ApproachCase{4, 4801, 1, 0},     // rightwards, odd: one past
                                           ApproachCase{1, 1000, 0, 0}),    // inside the braking rows
                         [](const ::testing::TestParamInfo<ApproachCase>& info) {
                             return "Track" + std::to_string(info.param.track) + "_From" +
                                    std::to_string(info.param.distance) + "px";
                         });

TEST_F(RunningTest, DepartureFromTheStopRuns3200PxIn22560Ms) {
    for (int n : {1, 3}) {
        form->DispatchTrain(n, false);
        form->Track(n).Train->setLeft(StopLeftOf(n) + (*form->Track(n).RunsRight ? -3000 : 3000));
        RunUntilStopped(n);
        ASSERT_EQ(Offset(n), 0);
        // The countdown runs out at the next tick of Train00t.
        form->Track(n).Train->setTag(1);
        form->Train00tTimer(form->Train00t);
        EXPECT_EQ(form->Track(n).Train->Tag(), 0);
        EXPECT_EQ(form->Track(n).Timer->Tag(), 1);
        const int64_t took = RunUntilStopped(n);
        EXPECT_EQ(took, 22560) << "track " << n;
        EXPECT_EQ(Offset(n), *form->Track(n).RunsRight ? 3200 : -3200);
    }
}

TEST_F(RunningTest, PassingTrainRunsThroughAtConstantSpeed) {
    form->Clock1->setAutoUpdate(false); // no minute step ends the passing
    form->NoPassing2 = false;
    form->DispatchTrain(2, true);
    const int start = Offset(2);
    EXPECT_GE(start, kPanelWidth + 2500 - StopLeftOf(2));
    const int64_t took = RunUntilStopped(2, 100000);
    EXPECT_GE(-Offset(2), 3200);
    EXPECT_LE(-Offset(2), 3202);
    EXPECT_EQ(took, (start - Offset(2)) / 3 * 10);
    EXPECT_EQ(form->Track(2).Timer->Interval(), 10);
}

TEST_F(RunningTest, DepartureStartedShortOfTheStopRunsThrough) {
    form->DispatchTrain(4, false);
    form->Track(4).Train->setLeft(StopLeftOf(4) - 100);
    form->Track(4).Timer->setTag(1);
    RunUntilStopped(4);
    EXPECT_EQ(Offset(4), 3200);
}

// The room beside a train on its platform is halved toward zero, for an odd
// room and for a train longer than its platform alike.
TEST_F(RunningTest, AnOddRoomAroundTheTrainIsHalvedTowardZero) {
    running_fixture::WriteTrainArt(appDir, "T5", 401);
    db.Train({{"ROSEN_J", "ODD"}, {"IMAGE", "T5"}, {"TYPE", "Odd"}, {"SOUND", "S1"}});
    struct Case {
        int track;
        int platform;
        const char* types; // trains 401 px (ODD) or 400 px (L1) long
        int stopLeft;
    };
    const Case cases[] = {{1, 900, "ODD", 50 + 249}, // room 499
                          {2, 761, "L1", 50 + 180},  // room 361
                          {3, 301, "L1", 50 - 49},   // room -99
                          {4, 300, "ODD", 50 - 50}}; // room -101
    LocalTime::SetFake(10, 0, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE("track " + std::to_string(c.track));
        (c.track <= 2 ? form->Home01 : form->Home02)->setWidth(c.platform);
        UseTrainTypes(c.track, c.types);
        for (int n = 1; n <= 4; ++n) SetStops(n, {});
        SetStops(c.track, {"10:00 10:01 A"});
        // Placed standing after a load.
        form->Button2Click(form->Button0);
        ASSERT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(form->Track(c.track).Train->Left(), c.stopLeft);
        // Brought in from an even distance.
        form->DispatchTrain(c.track, false);
        form->Track(c.track).Train->setLeft(c.stopLeft + (*form->Track(c.track).RunsRight ? -20 : 20));
        RunUntilStopped(c.track);
        EXPECT_EQ(form->Track(c.track).Train->Left(), c.stopLeft);
    }
}

} // namespace
