#include "HiTimer.h"

#include "Exception.h"

TLMDHiTimer::TLMDHiTimer(TComponent* owner) : TComponent(owner), handle_(Scheduler::Add(this)) {}

TLMDHiTimer::~TLMDHiTimer() { Scheduler::Remove(handle_); }

void TLMDHiTimer::setInterval(int ms) {
    if (ms == interval_) return;
    if (ms < 0) throw Exception(AnsiString("Timer interval must not be negative: ") + IntToStr(ms));
    interval_ = ms;
    if (enabled_) Restart();
}

void TLMDHiTimer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) {
        Restart();
    } else {
        deferred_ = false;
        Scheduler::Disarm(handle_);
    }
}

void TLMDHiTimer::Restart() {
    deferred_ = false;
    if (interval_ > 0) Scheduler::Arm(handle_, Scheduler::Now() + interval_);
    else Scheduler::Disarm(handle_);
}

void TLMDHiTimer::Due(int64_t dueMs) {
    if (tick_.Running()) {
        // Came due during a nested message loop of our own handler: keep it
        // queued until the handler returns.
        deferred_ = true;
        deferredDue_ = dueMs;
        return;
    }
    // The next period follows this one's due time, so late ticks catch up.
    Scheduler::Arm(handle_, dueMs + interval_);
    if (!OnTimer || TickHold::Active()) return;

    const std::optional<bool> ok = tick_.Run([this] { OnTimer(this); });
    if (!ok) return; // the handler deleted the timer
    if (!*ok) {
        setEnabled(false);
    } else if (deferred_) {
        deferred_ = false;
        Scheduler::Arm(handle_, deferredDue_);
    }
}
