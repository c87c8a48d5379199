// The one owner of time for every timer and the clock.
//
// Real mode (the program): follows the monotonic clock in milliseconds; one
// precise single-shot QTimer is armed for the earliest due time, and when it
// fires every tick that is due runs in time order, back to back.
// Virtual mode (tests, benchmarks): time stands still until Advance() moves
// it, running every due tick in time order, deterministically.
// After each run of due ticks a hook may do the work that belongs to the
// wake-up as a whole (the frame flush applies the moves of the run's ticks).
#pragma once

#include <cstdint>

// Something that the scheduler calls when its due time has come. The entry is
// consumed by the call: to be called again the item arms itself anew.
class ScheduledItem {
public:
    virtual void Due(int64_t dueMs) = 0;

protected:
    ~ScheduledItem() = default;
};

class Scheduler {
public:
    using Handle = uint32_t;

    // Current time in ms. During a tick it is that tick's due time (virtual
    // mode) unless a handler was busy past it.
    static int64_t Now();

    // Switches to virtual time and resets the timeline to 0; armed items keep
    // their distance to their due time.
    static void UseVirtual();
    // Back to the monotonic clock, the mode the program starts in; armed items
    // keep their distance to their due time.
    static void UseReal();
    static bool IsVirtual();
    // Virtual mode: runs every tick due up to Now() + ms in time order (ties
    // in registration order), then leaves the time at Now() + ms.
    static void Advance(int64_t ms);
    // Virtual mode: the running handler keeps the thread busy for ms; time
    // moves on without running ticks, which queue up and run afterwards.
    static void Busy(int64_t ms);

    // Items: register once, arm or disarm any number of times, remove before
    // the item dies. Arming replaces the item's earlier due time.
    static Handle Add(ScheduledItem* item);
    static void Remove(Handle h);
    static void Arm(Handle h, int64_t dueMs);
    static void Disarm(Handle h);

    // The earliest due time of any armed item, or INT64_MAX when none is armed.
    static int64_t NextDue();
    // True while the ticks of a run are being handled.
    static bool InRun();
    // The due time of the latest tick of the current or last run: the time
    // the run stands for, whatever the delay of the wake-up (real mode).
    static int64_t RunTime();
    // Called after each run of due ticks: in real mode once per wake-up, in
    // virtual mode once per due time. One hook for the program (the frame flush).
    static void SetRunEnd(void (*hook)());
};
