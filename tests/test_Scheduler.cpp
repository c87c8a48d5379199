#include "HiTimer.h"
#include "SchedulerFixture.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

using Times = std::vector<int64_t>;

class SchedulerTest : public VirtualTimeTest {};

// Every restart leaves a stale entry behind; the scheduler drops them without
// losing or disordering the live ones.
TEST_F(SchedulerTest, ManyRestartsKeepEveryTimerOnTime) {
    std::vector<std::unique_ptr<TLMDHiTimer>> timers;
    std::vector<Times> ticks(5);
    for (int i = 0; i < 5; ++i) {
        auto t = std::make_unique<TLMDHiTimer>();
        t->setInterval(100 + i);
        t->OnTimer = [&ticks, i](TObject*) { ticks[i].push_back(Scheduler::Now()); };
        t->setEnabled(true);
        timers.push_back(std::move(t));
    }
    for (int k = 0; k < 10000; ++k) {
        timers[2]->setEnabled(false);
        timers[2]->setEnabled(true);
        timers[4]->setInterval(k % 2 ? 104 : 50);
    }
    Scheduler::Advance(250);
    EXPECT_EQ(ticks[0], (Times{100, 200}));
    EXPECT_EQ(ticks[1], (Times{101, 202}));
    EXPECT_EQ(ticks[2], (Times{102, 204}));
    EXPECT_EQ(ticks[3], (Times{103, 206}));
    EXPECT_EQ(ticks[4], (Times{104, 208}));
}

TEST_F(SchedulerTest, UseVirtualKeepsTheDistanceOfArmedTimers) {
    Times got;
    TLMDHiTimer t;
    t.setInterval(100);
    t.OnTimer = [&](TObject*) { got.push_back(Scheduler::Now()); };
    Scheduler::Advance(1000);
    t.setEnabled(true); // due at 1100
    Scheduler::Advance(30);
    Scheduler::UseVirtual();
    EXPECT_EQ(Scheduler::Now(), 0);
    Scheduler::Advance(200);
    EXPECT_EQ(got, (Times{70, 170}));
}

// Back on the monotonic clock a timer armed in virtual time is due as far
// ahead as it was, never sooner.
TEST_F(SchedulerTest, UseRealKeepsTheDistanceOfArmedTimers) {
    QElapsedTimer sinceSwitch;
    qint64 ranAfter = -1;
    TLMDHiTimer t;
    t.setInterval(300);
    t.OnTimer = [&](TObject*) { ranAfter = sinceSwitch.elapsed(); };
    t.setEnabled(true); // due at 300
    Scheduler::Advance(100);
    sinceSwitch.start();
    Scheduler::UseReal();
    ASSERT_FALSE(Scheduler::IsVirtual());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ranAfter >= 0; }));
    EXPECT_GE(ranAfter, 199) << "ran early (whole milliseconds)";
}

} // namespace
