#include "ClockTicker.h"

#include "LocalTime.h"

namespace {
// In real time a tick that finds the local time this close before the next
// boundary came early (the monotonic and the wall clock drift apart); it waits
// for the boundary. Virtual time has no drift.
constexpr int kEarlyMs = 900;
} // namespace

ClockTicker::ClockTicker(TObject* sender) : sender_(sender ? sender : this), handle_(Scheduler::Add(this)) {
    LocalTime::AddChangeListener(this, &ClockTicker::LocalTimeChanged);
    setEnabled(true);
}

ClockTicker::~ClockTicker() {
    LocalTime::RemoveChangeListener(this);
    Scheduler::Remove(handle_);
}

void ClockTicker::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) ArmForNextSecond();
    else Scheduler::Disarm(handle_);
}

void ClockTicker::ArmForNextSecond() {
    const TimeOfDay t = LocalTime::Now();
    Scheduler::Arm(handle_, Scheduler::Now() + (1000 - t.MSec));
}

void ClockTicker::LocalTimeChanged(void* self) {
    auto* c = static_cast<ClockTicker*>(self);
    if (c->enabled_) c->ArmForNextSecond();
}

void ClockTicker::Due(int64_t) {
    const TimeOfDay t = LocalTime::Now();
    Scheduler::Arm(handle_, Scheduler::Now() + (1000 - t.MSec));
    const bool early = t.MSec >= kEarlyMs && !Scheduler::IsVirtual();
    if (early || tick_.Running() || !OnClockTime || TickHold::Active()) return;
    tick_.Run([this, t] { OnClockTime(sender_, t.Hour, t.Min, t.Sec); });
}
