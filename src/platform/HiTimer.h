// High-resolution timer with millisecond periods, driven by the Scheduler.
// Ticks run on the main thread and a handler is never re-entered.
#pragma once

#include "Classes.h"
#include "Scheduler.h"
#include "TickRun.h"

#include <cstdint>

class TLMDHiTimer : public TComponent, private ScheduledItem {
public:
    // Created switched off, with an interval of 1000 ms.
    explicit TLMDHiTimer(TComponent* owner = nullptr);
    ~TLMDHiTimer() override;

    int Interval() const { return interval_; }
    // The same value does nothing. A new one, while on, starts a fresh period
    // from now and drops queued ticks. 0 delivers no ticks; below 0 is an error.
    void setInterval(int ms);

    bool Enabled() const { return enabled_; }
    // The same state does nothing. On starts a fresh period; off stops the ticks.
    void setEnabled(bool on);

    // Raised once per period. A handler that fails has its error shown and
    // switches the timer off.
    TNotifyEvent OnTimer;

private:
    void Due(int64_t dueMs) override;
    void Restart();

    Scheduler::Handle handle_;
    int interval_ = 1000;
    bool enabled_ = false;
    bool deferred_ = false; // a tick came due while the handler ran
    int64_t deferredDue_ = 0;
    TickRun tick_;
};
