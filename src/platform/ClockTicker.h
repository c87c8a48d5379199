// The ticking of the analogue clock: while its automatic update is on, it
// raises OnClockTime once a second at the second boundary of the local time,
// with the hour, minute and second read just before. Seconds missed while the
// thread was busy are not replayed: the next event carries the current time.
#pragma once

#include "Classes.h"
#include "Scheduler.h"
#include "TickRun.h"

#include <cstdint>
#include <functional>

using TClockTimeEvent =
    std::function<void(TObject* Sender, unsigned short Hour, unsigned short Min, unsigned short Sec)>;

class ClockTicker : public TObject, private ScheduledItem {
public:
    // sender is passed to the handler (the clock control); null passes the ticker.
    // The automatic update starts on.
    explicit ClockTicker(TObject* sender = nullptr);
    ~ClockTicker() override;

    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);

    // A handler that fails has its error shown; the clock goes on.
    TClockTimeEvent OnClockTime;

private:
    void Due(int64_t dueMs) override;
    void ArmForNextSecond();
    static void LocalTimeChanged(void* self);

    TObject* sender_;
    Scheduler::Handle handle_;
    bool enabled_ = false;
    TickRun tick_;
};
