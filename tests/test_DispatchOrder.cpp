// The draws of a dispatch and the order of two dispatches in one minute: each
// dispatch draws its train type from the first row of the track's types, and a
// stopping and a passing train of the same minute go stopping first.
#include "RunningFixture.h"

#include "Clock.h"
#include "PictureButton.h"

#include <QFileInfo>

namespace {

class DispatchOrderTest : public RunningTest {
protected:
    void SetUp() override {
        RunningTest::SetUp();
        form->Clock1->setAutoUpdate(false); // only the ticks a test gives
        // Two train types, told apart by their hint and their length.
        db.Train({{"ROSEN_J", "TWO"}, {"IMAGE", "T1"}, {"TYPE", "First"}, {"SOUND", "S1"}});
        db.Train({{"ROSEN_J", "TWO"}, {"IMAGE", "T3"}, {"TYPE", "Second"}, {"SOUND", "S3"}});
        UseTrainTypes(1, "TWO");
    }
    // The first seed whose draws, taken in this order, meet the wanted values
    // (-1: any; -2: at least half of n).
    static uint32_t SeedFor(const std::vector<std::pair<int, int>>& draws) {
        for (uint32_t seed = 1;; ++seed) {
            Random::SetSeed(seed);
            bool ok = true;
            for (auto [n, wanted] : draws) {
                const int got = R(n);
                ok = ok && (wanted == -1 || (wanted == -2 ? got >= n / 2 : got == wanted));
            }
            if (ok) return seed;
        }
    }
};

// The second dispatch draws 0: it shows the first type again, although the
// first dispatch left the query on the second row.
TEST_F(DispatchOrderTest, EachDispatchDrawsTheTypeFromTheFirstRow) {
    for (bool passing : {false, true}) {
        SCOPED_TRACE(passing ? "passing" : "stopping");
        const int start = passing ? 2000 : 1000;
        Random::SetSeed(SeedFor({{2, 1}, {start, -1}, {2, 0}, {start, -1}}));
        if (passing) {
            SetStops(1, {});
            SetPassing(1, {"10:00", "10:02"});
        } else {
            SetPassing(1, {});
            SetStops(1, {"10:00 10:01 A", "10:02 10:03 B"});
        }
        Tick(10, 0, 0);
        EXPECT_EQ(form->Train01->Hint(), "Second");
        EXPECT_EQ(form->Train01->Width(), 420);
        Tick(10, 2, 0);
        EXPECT_EQ(form->Train01->Hint(), "First");
        EXPECT_EQ(form->Train01->Width(), 400);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

// Both dispatches run, stopping first: the passing train's sound is the one
// heard last, its type and start position are shown, and it runs through.
// (The last draw lies beyond what a stopping train's start could take.)
TEST_F(DispatchOrderTest, StoppingThenPassingInOneMinuteOnOneTrack) {
    const uint32_t seed = SeedFor({{2, 0}, {1000, -1}, {2, 1}, {2000, -2}});
    Random::SetSeed(seed);
    R(2);
    R(1000);
    R(2);
    const int r = R(2000);
    Random::SetSeed(seed);
    SetStops(1, {"10:00 10:01 A"});
    SetPassing(1, {"10:00"});
    Tick(10, 0, 0);
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(OpenedOn(1), (std::vector<std::string>{"S1_s.wav", "exp.wav"}));
    EXPECT_TRUE(sound.IsPlaying(Channel(1)));
    EXPECT_EQ(QFileInfo(QString::fromStdString(sound.Loaded(Channel(1)))).fileName(), "exp.wav");
    EXPECT_EQ(form->Train01->Hint(), "Second");
    EXPECT_EQ(form->Train01->Left(), kPanelWidth + 2500 + 2 * r);
    RunUntilStopped(1, 100000);
    EXPECT_LE(Offset(1), -3200);
}

} // namespace
