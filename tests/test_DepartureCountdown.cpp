// The departure minute and after: the board's next-train line shows the
// following train and stops blinking, the countdown runs in ticks of 1400 ms,
// and a due line blinks 500 ms shown, 500 ms hidden.
#include "RunningFixture.h"

#include "Clock.h"
#include "PictureButton.h"

#include <QFileInfo>

namespace {

class DepartureCountdownTest : public RunningTest {
protected:
    void SetUp() override {
        RunningTest::SetUp();
        form->Clock1->setAutoUpdate(false); // only the ticks a test gives
    }
    // The virtual times (ms from the call) at which changed() became true
    // after each change, over the given span, in steps of 1 ms.
    template <class Watch>
    std::vector<int64_t> ChangesOver(int64_t span, Watch watch) {
        std::vector<int64_t> at;
        auto last = watch();
        for (int64_t t = 1; t <= span; ++t) {
            Scheduler::Advance(1);
            auto now = watch();
            if (now != last) at.push_back(t);
            last = now;
        }
        return at;
    }
    static std::vector<int64_t> Gaps(const std::vector<int64_t>& at) {
        std::vector<int64_t> out;
        for (size_t i = 1; i < at.size(); ++i) out.push_back(at[i] - at[i - 1]);
        return out;
    }
};

TEST_F(DepartureCountdownTest, TheDepartingTrainsLineShowsTheFollowingTrainAndStopsBlinking) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("track " + std::to_string(n));
        SetStops(n, {"10:00 10:01 A", "10:05 10:06 B", "10:09 10:10 C"});
        Tick(10, 0, 0); // its train arrives: the line "10:01 A" blinks
        TLabel* next = form->Track(n).BoardLabels[1];
        next->setCaption("10:01 A");
        ChangesOver(600, [&] { return next->Visible(); });
        while (next->Visible()) Scheduler::Advance(1); // caught hidden by the blink
        Tick(10, 1, 0);
        EXPECT_TRUE(next->Visible());
        EXPECT_EQ(next->Caption(), "10:06 B");
        EXPECT_EQ(form->Track(n).BoardLabels[2]->Caption(), "10:10 C");
        EXPECT_TRUE(ChangesOver(3000, [&] { return next->Visible(); }).empty());
        SetStops(n, {});
    }
}

TEST_F(DepartureCountdownTest, TheCountdownTicksEvery1400Ms) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("track " + std::to_string(n));
        sound.calls.clear();
        form->Track(n).Train->setLeft(StopLeftOf(n)); // standing at the platform
        form->Track(n).Train->setTag(3);
        const auto ticks = ChangesOver(4300, [&] { return form->Track(n).Train->Tag(); });
        ASSERT_EQ(ticks.size(), 3u);
        EXPECT_LE(ticks[0], 1400);
        EXPECT_EQ(Gaps(ticks), (std::vector<int64_t>{1400, 1400}));
        // The third tick starts the departure: its sound, and the train moves off.
        ASSERT_FALSE(sound.calls.empty());
        EXPECT_EQ(QFileInfo(QString::fromStdString(sound.calls.back().path)).fileName().toStdString(),
                  "S" + std::to_string(n) + "_r.wav");
        EXPECT_NE(Offset(n), 0);
        form->Track(n).Timer->setEnabled(false);
    }
}

TEST_F(DepartureCountdownTest, ADueLineBlinksHalfASecondShownAndHalfASecondHidden) {
    TLabel* next = form->Track(2).BoardLabels[1];
    TLabel* notDue = form->Track(3).BoardLabels[1];
    next->setTag(1);
    const auto toggles = ChangesOver(3600, [&] { return next->Visible(); });
    ASSERT_GE(toggles.size(), 7u);
    EXPECT_LE(toggles[0], 500);
    for (int64_t gap : Gaps(toggles)) EXPECT_EQ(gap, 500);
    EXPECT_TRUE(notDue->Visible());
}

} // namespace
