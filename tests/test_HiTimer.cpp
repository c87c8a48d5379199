/*
 * Checks TLMDHiTimer on the fixture's virtual clock, so every expectation is a list of exact
 * millisecond times at which handlers ran. Each test builds timers, switches them on, moves the
 * clock with Scheduler::Advance and compares what the handlers recorded, while Scheduler::Busy
 * moves the clock from inside a handler to stand for slow work. The cases cover the defaults,
 * settings made mid-period or from a handler, ticks that fall due while a handler is busy, the
 * order of timers due together, and handlers that throw or destroy timers, seen through the
 * fixture's errors and onError.
 */
#include "HiTimer.h"
#include "Exception.h"
#include "SchedulerFixture.h"

#include <functional>
#include <memory>

namespace {

using Times = std::vector<int64_t>;

class HiTimerTest : public VirtualTimeTest {
protected:
    // A timer that records the scheduler time of each tick it delivers.
    std::unique_ptr<TLMDHiTimer> Recording(int interval, Times& into) {
        auto t = std::make_unique<TLMDHiTimer>();
        t->setInterval(interval);
        t->OnTimer = [&into](TObject*) { into.push_back(Scheduler::Now()); };
        return t;
    }
    // The same, and the handler then does more with its timer (the sender).
    std::unique_ptr<TLMDHiTimer> Recording(int interval, Times& into, std::function<void(TLMDHiTimer&)> more) {
        auto t = Recording(interval, into);
        // Replaces the handler set by the first overload, so each tick is still recorded once, and
        // more then gets the sender as a timer so it can change the timer that called it.
        t->OnTimer = [&into, more](TObject* s) {
            into.push_back(Scheduler::Now());
            more(*static_cast<TLMDHiTimer*>(s));
        };
        return t;
    }
};

TEST_F(HiTimerTest, StartsOffWithOneSecond) {
    TLMDHiTimer t;
    EXPECT_FALSE(t.Enabled());
    EXPECT_EQ(t.Interval(), 1000);
    int ticks = 0;
    t.OnTimer = [&](TObject*) { ++ticks; };
    // Five default periods pass, yet a timer never switched on delivers nothing even with a
    // handler set.
    Scheduler::Advance(5000);
    EXPECT_EQ(ticks, 0);
}

// A 100 ms timer switched on at 0; at 50 one setting is made.
TEST_F(HiTimerTest, SettingsMadeMidPeriod) {
    struct Case {
        const char* name;
        void (*change)(TLMDHiTimer&);
        Times ticks;
    } cases[] = {
        {"same interval keeps the period", [](TLMDHiTimer& t) { t.setInterval(100); }, {100, 200, 300}},
        {"same enabled keeps the period", [](TLMDHiTimer& t) { t.setEnabled(true); }, {100, 200, 300}},
        {"new interval restarts from now", [](TLMDHiTimer& t) { t.setInterval(80); }, {130, 210, 290}},
        {"off stops", [](TLMDHiTimer& t) { t.setEnabled(false); }, {}},
        {"off and on starts afresh",
         [](TLMDHiTimer& t) {
             t.setEnabled(false);
             t.setEnabled(true);
         },
         {150, 250}},
        {"interval 0 delivers nothing", [](TLMDHiTimer& t) { t.setInterval(0); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects its first tick at 100, so each starts from a fresh clock; the previous
        // case's timer was destroyed at the end of its iteration.
        Scheduler::UseVirtual();
        Times got;
        auto t = Recording(100, got);
        t->setEnabled(true);
        Scheduler::Advance(50);
        // Worked example: a new 80 ms interval at 50 times ticks from 50, so 130, 210 and 290 fall
        // before the clock stops at 300, while off and on at 50 gives 150 and 250.
        c.change(*t);
        Scheduler::Advance(250);
        EXPECT_EQ(got, c.ticks);
    }
}

TEST_F(HiTimerTest, NegativeIntervalIsRefusedAndChangesNothing) {
    Times got;
    auto t = Recording(100, got);
    t->setEnabled(true);
    // The refused value leaves the running period alone, so ticks still come at 100 and 200.
    EXPECT_THROW(t->setInterval(-5), Exception);
    EXPECT_EQ(t->Interval(), 100);
    Scheduler::Advance(200);
    EXPECT_EQ(got, (Times{100, 200}));
}

TEST_F(HiTimerTest, HandlerSettingItsOwnIntervalTimesTheNextTickFromThatTick) {
    Times got;
    auto t = Recording(10, got, [](TLMDHiTimer& self) {
        // At 30 the change to 200 sets the next tick to 230; at 230 the value is unchanged, so the
        // period runs on to 430 and 630.
        if (Scheduler::Now() == 30) self.setInterval(200);
        if (Scheduler::Now() == 230) self.setInterval(200); // same: no restart
    });
    t->setEnabled(true);
    Scheduler::Advance(700);
    EXPECT_EQ(got, (Times{10, 20, 30, 230, 430, 630}));
}

TEST_F(HiTimerTest, TicksThatCameDueWhileBusyRunBackToBackWithoutShiftingThePeriod) {
    Times got;
    auto t = Recording(10, got, [&](TLMDHiTimer&) {
        if (got.size() == 1) Scheduler::Busy(35); // 10 -> 45: ticks 20, 30, 40 queue up
    });
    t->setEnabled(true);
    Scheduler::Advance(60);
    // The three missed ticks run one after another at 45, then 50 and 60 keep the 10 ms grid
    // counted from the start.
    EXPECT_EQ(got, (Times{10, 45, 45, 45, 50, 60}));
}

TEST_F(HiTimerTest, NewIntervalInBusyHandlerDropsTheQueuedTicks) {
    Times got;
    auto t = Recording(10, got, [&](TLMDHiTimer& self) {
        if (got.size() == 1) {
            Scheduler::Busy(35);
            self.setInterval(20);
        }
    });
    t->setEnabled(true);
    Scheduler::Advance(90);
    // The new interval set at 45 restarts the period from there, giving 65 and 85, and the waiting
    // ticks of 20, 30 and 40 are never delivered.
    EXPECT_EQ(got, (Times{10, 65, 85}));
}

TEST_F(HiTimerTest, SwitchingOffAndOnFromAnotherHandlerDropsQueuedTicks) {
    Times a;
    auto ta = Recording(10, a);
    TLMDHiTimer tb;
    tb.setInterval(15);
    tb.OnTimer = [&](TObject*) {
        tb.setEnabled(false);
        Scheduler::Busy(30); // 15 -> 45: ticks 20, 30, 40 of a are queued
        ta->setEnabled(false);
        ta->setEnabled(true);
    };
    ta->setEnabled(true);
    tb.setEnabled(true);
    Scheduler::Advance(70);
    // a ticked at 10; b fires at 15, keeps the clock busy until 45 and restarts a there, so a's
    // next ticks are 55 and 65, with nothing for 20, 30 or 40.
    EXPECT_EQ(a, (Times{10, 55, 65}));
}

TEST_F(HiTimerTest, TimersTickInTimeOrderTiesInCreationOrder) {
    std::vector<std::string> log;
    TLMDHiTimer a, b, c;
    auto bind = [&](TLMDHiTimer& t, const char* name, int interval) {
        t.setInterval(interval);
        t.OnTimer = [&log, name](TObject*) { log.push_back(name + std::to_string(Scheduler::Now())); };
    };
    bind(a, "a", 30);
    bind(b, "b", 20);
    bind(c, "c", 50);
    c.setEnabled(true); // switched on in another order than created
    b.setEnabled(true);
    a.setEnabled(true);
    Scheduler::Advance(100);
    // Ties at 60 and 100 go by creation, a before b and b before c, although c was switched on
    // first.
    EXPECT_EQ(log, (std::vector<std::string>{"b20", "a30", "b40", "c50", "a60", "b60", "b80", "a90", "b100", "c100"}));
}

TEST_F(HiTimerTest, TimerCreatedAndEnabledInAHandlerTicksInTheSameAdvance) {
    Times got;
    std::unique_ptr<TLMDHiTimer> late;
    TLMDHiTimer starter;
    starter.setInterval(25);
    starter.OnTimer = [&](TObject*) {
        starter.setEnabled(false);
        late = Recording(10, got);
        late->setEnabled(true);
    };
    starter.setEnabled(true);
    Scheduler::Advance(60);
    // starter fires at 25 inside Advance(60); the new 10 ms timer counts from 25 and ticks at 35,
    // 45 and 55 before that same Advance returns.
    EXPECT_EQ(got, (Times{35, 45, 55}));
}

TEST_F(HiTimerTest, FailingHandlerReportsOnceAndSwitchesItsTimerOff) {
    int calls = 0;
    TLMDHiTimer t;
    t.setInterval(10);
    t.OnTimer = [&](TObject*) {
        if (++calls == 2) throw Exception("boom");
    };
    t.setEnabled(true);
    Scheduler::Advance(1000);
    // The throw at 20 is reported once and switches the timer off, so no call comes for the rest
    // of the 1000 ms.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(errors, (std::vector<std::string>{"boom"}));
    EXPECT_FALSE(t.Enabled());

    t.setEnabled(true); // switched on again at 1000: a fresh period
    Scheduler::Advance(25);
    // Ticks at 1010 and 1020 bring the calls from 2 to 4.
    EXPECT_EQ(calls, 4);
}

// The error box runs its own message loop: the other timers go on meanwhile,
// the failing one is not re-entered and reports once.
TEST_F(HiTimerTest, OtherTimersRunDuringTheErrorBoxOfAFailingHandler) {
    TLMDHiTimer failing, other;
    int failCalls = 0;
    Times otherTicks;
    failing.setInterval(10);
    failing.OnTimer = [&](TObject*) {
        ++failCalls;
        throw Exception("motion failed");
    };
    other.setInterval(20);
    other.OnTimer = [&](TObject*) { otherTicks.push_back(Scheduler::Now()); };
    // The hook stands for the error box: while the failure at 10 is reported, it advances the
    // clock 100 ms.
    onError = [] { Scheduler::Advance(100); };
    failing.setEnabled(true);
    other.setEnabled(true);
    Scheduler::Advance(200);
    EXPECT_EQ(failCalls, 1);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(failing.Enabled());
    // other keeps its 20 ms grid through the nested advance and its ticks end at 200, so the outer
    // Advance still stops at 200; failing stays off after its single call.
    EXPECT_EQ(otherTicks, (Times{20, 40, 60, 80, 100, 120, 140, 160, 180, 200}));
}

TEST_F(HiTimerTest, TimerDestroyedWhileItsTickIsPendingOrRunning) {
    Times got;
    auto victim = Recording(10, got);
    auto self = std::make_unique<TLMDHiTimer>();
    TLMDHiTimer killer; // due at the same time as victim, created after it
    killer.setInterval(20);
    killer.OnTimer = [&](TObject*) { victim.reset(); };
    self->setInterval(20);
    self->OnTimer = [&](TObject*) {
        self.reset(); // a handler that destroys its own timer
        throw Exception("after delete");
    };
    victim->setEnabled(true);
    self->setEnabled(true);
    killer.setEnabled(true);
    // At 20 the three run in creation order: victim records 20, self destroys itself and throws,
    // and only then killer destroys victim, so victim records nothing more and the throw is
    // reported once.
    Scheduler::Advance(100);
    EXPECT_EQ(got, (Times{10, 20})); // the tick at 20 ran before killer's
    EXPECT_EQ(self, nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
