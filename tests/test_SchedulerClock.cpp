/*
 * Checks ClockTicker against virtual time. LocalTime::SetFake sets a local time that then moves
 * forward with Scheduler::Advance. Advance runs every callback that falls due, in time order. Each
 * test records what OnClockTime delivers and when: the hour, minute and second, stamped with
 * Scheduler::Now(). The fixture's errors vector collects handler failures that are reported
 * without stopping the clock.
 */
#include "ClockTicker.h"
#include "Exception.h"
#include "HiTimer.h"
#include "SchedulerFixture.h"

#include <tuple>

namespace {

// (scheduler ms, hour, minute, second) of each clock event.
using Event = std::tuple<int64_t, int, int, int>;

class ClockTickerTest : public VirtualTimeTest {
protected:
    std::vector<Event> events;
    // Appends one Event per call, stamping it with scheduler time rather than the reported clock
    // time, so tests can check both when and what was raised.
    void Record(ClockTicker& c) {
        c.OnClockTime = [this](TObject*, unsigned short h, unsigned short m, unsigned short s) {
            events.emplace_back(Scheduler::Now(), h, m, s);
        };
    }
};

// From 23:59:58.500 the first boundary is 500 ms away (23:59:59). The clock then wraps to 00:00:00
// at 1500 and reaches 00:00:01 at 2500, giving three events in 3000 ms.
TEST_F(ClockTickerTest, RaisesAtEachSecondBoundaryAcrossMidnight) {
    LocalTime::SetFake(23, 59, 58, 500);
    ClockTicker clock;
    Record(clock);
    Scheduler::Advance(3000);
    EXPECT_EQ(events, (std::vector<Event>{{500, 23, 59, 59}, {1500, 0, 0, 0}, {2500, 0, 0, 1}}));
}

// The constructor's argument is what OnClockTime receives as its sender. Advancing 1000 ms crosses
// at least one boundary.
TEST_F(ClockTickerTest, PassesTheGivenSender) {
    TObject control;
    ClockTicker clock(&control);
    TObject* seen = nullptr;
    clock.OnClockTime = [&](TObject* s, unsigned short, unsigned short, unsigned short) { seen = s; };
    Scheduler::Advance(1000);
    EXPECT_EQ(seen, &control);
}

// 86,400,000 ms from an exact 06:00:00 gives 86,400 events. expected starts at 21600 s and steps
// modulo 86400, so 23:59:59 (86399) is followed by 0. Every event must land on a whole scheduler
// second.
TEST_F(ClockTickerTest, AWholeDayGivesEverySecondOnceInOrder) {
    LocalTime::SetFake(6, 0, 0);
    ClockTicker clock;
    int count = 0;
    int64_t expected = 6 * 3600;
    bool inOrder = true;
    clock.OnClockTime = [&](TObject*, unsigned short h, unsigned short m, unsigned short s) {
        expected = (expected + 1) % 86400;
        inOrder = inOrder && (h * 3600 + m * 60 + s) == expected && Scheduler::Now() % 1000 == 0;
        ++count;
    };
    Scheduler::Advance(86400LL * 1000);
    EXPECT_EQ(count, 86400);
    EXPECT_TRUE(inOrder);
}

// At 1200 the clock reads 08:00:01.200. Setting 12:30:15.700 moves the next boundary to 1500
// (12:30:16), and the one after to 2500.
TEST_F(ClockTickerTest, SettingTheTimeMidSecondMovesTheBoundary) {
    LocalTime::SetFake(8, 0, 0);
    ClockTicker clock;
    Record(clock);
    Scheduler::Advance(1200);            // event at 1000
    LocalTime::SetFake(12, 30, 15, 700); // next boundary 300 ms on
    Scheduler::Advance(1500);
    EXPECT_EQ(events, (std::vector<Event>{{1000, 8, 0, 1}, {1500, 12, 30, 16}, {2500, 12, 30, 17}}));
}

// The timer fires once at 1500 and blocks the scheduler until 5000. Seconds 2 to 4 raise nothing,
// and 5000 raises a single event carrying the current time, 10:00:05.
TEST_F(ClockTickerTest, BusySecondsAreNotReplayed) {
    LocalTime::SetFake(10, 0, 0);
    ClockTicker clock;
    Record(clock);
    TLMDHiTimer busy;
    busy.setInterval(1500);
    busy.OnTimer = [&](TObject*) {
        busy.setEnabled(false);
        Scheduler::Busy(3500); // 1500 -> 5000
    };
    busy.setEnabled(true);
    Scheduler::Advance(6000);
    EXPECT_EQ(events, (std::vector<Event>{{1000, 10, 0, 1}, {5000, 10, 0, 5}, {6000, 10, 0, 6}}));
}

// The clock starts 10 ms before a boundary, so its event at 10 falls between the 4 ms timer's
// ticks at 8 and 12.
TEST_F(ClockTickerTest, RunsInTimeOrderWithTheTimers) {
    LocalTime::SetFake(7, 0, 0, 990);
    ClockTicker clock;
    std::vector<std::string> log;
    clock.OnClockTime = [&](TObject*, unsigned short, unsigned short, unsigned short s) {
        log.push_back("clock" + std::to_string(s));
    };
    TLMDHiTimer t;
    t.setInterval(4);
    t.OnTimer = [&](TObject*) { log.push_back("t" + std::to_string(Scheduler::Now())); };
    t.setEnabled(true);
    Scheduler::Advance(13);
    EXPECT_EQ(log, (std::vector<std::string>{"t4", "t8", "clock1", "t12"}));
}

// Events come at 1000 to 4000. The throw at 10:00:02 is recorded once and the remaining events
// still arrive.
TEST_F(ClockTickerTest, HandlerErrorIsShownAndTheClockGoesOn) {
    LocalTime::SetFake(9, 0, 0);
    ClockTicker clock;
    int calls = 0;
    clock.OnClockTime = [&](TObject*, unsigned short, unsigned short, unsigned short s) {
        ++calls;
        if (s == 2) throw Exception("bad image");
    };
    Scheduler::Advance(4000);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(errors, (std::vector<std::string>{"bad image"}));
    EXPECT_TRUE(clock.Enabled());
}

// Re-enabled at 2500 (09:00:02.500), the clock raises nothing at once. Its first event is the next
// boundary, at 3000.
TEST_F(ClockTickerTest, SwitchedOffItRaisesNothingAndOnAgainItResumesAtTheBoundary) {
    LocalTime::SetFake(9, 0, 0);
    ClockTicker clock;
    Record(clock);
    clock.setEnabled(false);
    Scheduler::Advance(2500);
    EXPECT_TRUE(events.empty());
    clock.setEnabled(true);
    Scheduler::Advance(1000);
    EXPECT_EQ(events, (std::vector<Event>{{3000, 9, 0, 3}}));
}

// 23:59:59.999 plus 1 ms is exactly midnight, and nine hours five minutes later ClockText shows
// 09:05. An hour of 24 is rejected.
TEST_F(ClockTickerTest, FakeLocalTimeRunsWithTheSchedulerAndWrapsAtMidnight) {
    LocalTime::SetFake(23, 59, 59, 999);
    EXPECT_EQ(ClockText(), "23:59");
    Scheduler::Advance(1);
    const TimeOfDay t = LocalTime::Now();
    EXPECT_EQ(std::make_tuple(t.Hour, t.Min, t.Sec, t.MSec), std::make_tuple(0, 0, 0, 0));
    Scheduler::Advance(9 * 3600 * 1000 + 5 * 60 * 1000);
    EXPECT_EQ(ClockText(), "09:05");
    EXPECT_THROW(LocalTime::SetFake(24, 0, 0), Exception);
}

} // namespace
