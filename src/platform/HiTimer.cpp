#include "HiTimer.h"

#include "ErrorDialog.h"
#include "Exception.h"

TLMDHiTimer::TLMDHiTimer(TComponent* owner) : TComponent(owner), handle_(Scheduler::Add(this)) {}

TLMDHiTimer::~TLMDHiTimer() {
    if (destroyed_) *destroyed_ = true;
    Scheduler::Remove(handle_);
}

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
    if (interval_ > 0)
        Scheduler::Arm(handle_, Scheduler::Now() + interval_);
    else
        Scheduler::Disarm(handle_);
}

void TLMDHiTimer::Due(int64_t dueMs) {
    if (inTick_) {
        // Came due during a nested message loop of our own handler: keep it
        // queued until the handler returns.
        deferred_ = true;
        deferredDue_ = dueMs;
        return;
    }
    // The next period follows this one's due time, so late ticks catch up.
    Scheduler::Arm(handle_, dueMs + interval_);
    if (!OnTimer) return;

    bool destroyed = false;
    destroyed_ = &destroyed;
    inTick_ = true;
    const bool ok = RunHandler([this] { OnTimer(this); });
    if (destroyed) return;
    destroyed_ = nullptr;
    inTick_ = false;
    if (!ok) {
        setEnabled(false);
    } else if (deferred_) {
        deferred_ = false;
        Scheduler::Arm(handle_, deferredDue_);
    }
}
