// The minute step on virtual time: passing trains, start positions, the
// countdown draw and the boards at the end of a list; the passing speed; the
// train types of trains placed standing.
#include "RunningFixture.h"

#include "Clock.h"
#include "PictureButton.h"

#include <set>

namespace {

// The widths of the fixture's train pictures, by track.
constexpr int kTrainWidth[5] = {0, 400, 360, 420, 300};

class MinuteStepTest : public RunningTest {
protected:
    void SetUp() override {
        RunningTest::SetUp();
        // Only the ticks a test gives run the clock event.
        form->Clock1->setAutoUpdate(false);
        LocalTime::SetFake(10, 0, 0);
    }
};

TEST_F(MinuteStepTest, PassingEntryRunsAPassingTrainThroughTheStation) {
    for (int n = 1; n <= 4; ++n) SetPassing(n, {"09:59", "10:00"});
    Tick(10, 0, 0);
    ASSERT_TRUE(errors.empty()) << errors.front();
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("track " + std::to_string(n));
        EXPECT_EQ(OpenedOn(n), std::vector<std::string>{"exp.wav"});
        EXPECT_TRUE(form->Track(n).Timer->Enabled());
        EXPECT_TRUE(form->Track(n).Train->Visible());
    }
    // 3 px per 10 ms, towards the track's direction, until 3200 px past the stop.
    const int before1 = form->Train01->Left(), before3 = form->Train03->Left();
    Scheduler::Advance(1000);
    EXPECT_EQ(form->Train01->Left(), before1 - 300);
    EXPECT_EQ(form->Train03->Left(), before3 + 300);
    for (int n = 1; n <= 4; ++n) {
        RunUntilStopped(n, 100000);
        const int past = *form->Track(n).RunsRight ? Offset(n) : -Offset(n);
        EXPECT_GE(past, 3200) << n;
        EXPECT_LE(past, 3202) << n;
    }
}

TEST_F(MinuteStepTest, NoPassingEntryForTheMinuteDispatchesNothing) {
    SetPassing(1, {"10:01", "09:00"});
    Tick(10, 0, 0);
    EXPECT_FALSE(form->Train01t->Enabled());
    EXPECT_EQ(form->Train01->Left(), -4000);
    EXPECT_TRUE(sound.calls.empty());
}

// The start position: 2500 + 2r px beyond the panel on the side the train
// comes from; rightwards the picture's right end lies there. The replay of the
// generator gives r: one draw for the train type, then R(1000) or R(2000).
TEST_F(MinuteStepTest, StartPositionsOnBothSidesOfThePanel) {
    for (bool passing : {false, true})
        for (int n = 1; n <= 4; ++n)
            for (uint32_t seed : {7u, 123456789u, 4000000000u}) {
                SCOPED_TRACE("track " + std::to_string(n) + (passing ? " passing" : " stopping") + " seed " +
                             std::to_string(seed));
                Random::SetSeed(seed);
                R(1);
                const int r = R(passing ? 2000 : 1000);
                Random::SetSeed(seed);
                for (int k = 1; k <= 4; ++k) {
                    SetStops(k, {});
                    SetPassing(k, {});
                }
                if (passing) SetPassing(n, {"10:00"});
                else SetStops(n, {"10:00 10:01 A"});
                Tick(10, 0, 0);
                ASSERT_EQ(form->Track(n).Train->Width(), kTrainWidth[n]);
                const int expected =
                    *form->Track(n).RunsRight ? -kTrainWidth[n] - 2500 - 2 * r : kPanelWidth + 2500 + 2 * r;
                EXPECT_EQ(form->Track(n).Train->Left(), expected);
            }
}

TEST_F(MinuteStepTest, CountdownDrawsOneToFiveOnTracks1And3AndOneToThreeOn2And4) {
    for (int n = 1; n <= 4; ++n) SetStops(n, {"10:00 10:01 A"});
    std::set<int> seen[5];
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // The departures of one minute draw in track order.
        Random::SetSeed(seed * 2654435761u);
        const int expected[5] = {0, 1 + R(5), 1 + R(3), 1 + R(5), 1 + R(3)};
        Random::SetSeed(seed * 2654435761u);
        Tick(10, 1, 0);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(form->Track(n).Train->Tag(), expected[n]) << "track " << n << " seed " << seed;
            seen[n].insert(form->Track(n).Train->Tag());
        }
    }
    EXPECT_EQ(seen[1], (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(seen[2], (std::set<int>{1, 2, 3}));
    EXPECT_EQ(seen[3], (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(seen[4], (std::set<int>{1, 2, 3}));
}

TEST_F(MinuteStepTest, DeparturesNearTheEndOfTheListEmptyTheBoardLines) {
    struct Case {
        std::vector<std::string> stops;
        const char* departure; // HH:MM
        std::string next, afterNext;
    };
    const Case cases[] = {
        {{"10:00 10:01 A"}, "10:01", "", ""},
        {{"10:00 10:01 A", "10:05 10:06 B"}, "10:01", "10:06 B", ""},
        {{"10:00 10:01 A", "10:05 10:06 B"}, "10:06", "", ""},
        {{"10:00 10:01 A", "10:05 10:06 B", "10:09 10:10 C"}, "10:01", "10:06 B", "10:10 C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.departure) + " of " + std::to_string(c.stops.size()) + " lines");
        SetStops(3, c.stops);
        form->Track(3).BoardLabels[1]->setCaption("10:01 A");
        form->Track(3).BoardLabels[2]->setCaption("10:06 B");
        const int h = std::stoi(std::string(c.departure, 2)), m = std::stoi(std::string(c.departure + 3, 2));
        Tick(h, m, 0);
        EXPECT_EQ(form->Track(3).BoardLabels[1]->Caption().ToUtf8(), c.next);
        EXPECT_EQ(form->Track(3).BoardLabels[2]->Caption().ToUtf8(), c.afterNext);
        EXPECT_TRUE(form->Track(3).BoardLabels[1]->Visible());
    }
}

// A passing train dispatched on a track whose last train stopped (its timer
// left at 200 ms) runs at 10 ms from its first step on.
TEST_F(MinuteStepTest, PassingAfterAStopRunsAtFullSpeed) {
    form->DispatchTrain(1, false);
    form->Train01->setLeft(StopLeftOf(1) + 600);
    RunUntilStopped(1);
    ASSERT_EQ(Offset(1), 0);
    ASSERT_EQ(form->Train01t->Interval(), 200);
    SetPassing(1, {"10:01"});
    Tick(10, 1, 0);
    ASSERT_TRUE(form->Train01t->Enabled());
    Scheduler::Advance(200); // the first step comes at the interval it had
    const int left = form->Train01->Left();
    Scheduler::Advance(1000);
    EXPECT_EQ(form->Train01->Left(), left - 300);
    EXPECT_EQ(form->Train01t->Interval(), 10);
}

// Two stop lines of the current minute on one track: the second placement
// moves on from the train type the first one chose, without going back to
// the first type.
TEST_F(MinuteStepTest, SecondStandingTrainOfAMinuteMovesOnFromTheFirstsType) {
    db.Train({{"ROSEN_J", "TWO"}, {"IMAGE", "T1"}, {"TYPE", "First"}, {"SOUND", "S1"}});
    db.Train({{"ROSEN_J", "TWO"}, {"IMAGE", "T3"}, {"TYPE", "Second"}, {"SOUND", "S3"}});
    UseTrainTypes(1, "TWO");
    SetStops(1, {"10:00 10:01 A", "10:00 10:01 A"});
    // A seed whose two draws of R(2) are 1 and then 0.
    uint32_t seed = 1;
    for (;; ++seed) {
        Random::SetSeed(seed);
        const int a = R(2), b = R(2);
        if (a == 1 && b == 0) break;
    }
    Random::SetSeed(seed);
    LocalTime::SetFake(10, 0, 30);
    form->Button2Click(form->Button0);
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(form->Train01->Hint(), "Second");
    EXPECT_EQ(form->Train01->Width(), 420);
    EXPECT_EQ(Offset(1), 0);
}

} // namespace
