/*
 * Supplies the local time of day either from the system clock or from a fake that starts at a set
 * time and runs on with the Scheduler's clock. The fake's state and the listener list are
 * function-local statics, built on first use. SetFake and UseReal both switch the mode and then
 * call every registered listener. ClockText formats the hour and minute that Now returns.
 */
#include "LocalTime.h"

#include "Exception.h"
#include "Scheduler.h"

#include <ctime>
#include <utility>
#include <vector>

namespace {

constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

struct Fake {
    bool on = false;
    int64_t base = 0;  // ms of the day at the moment it was set
    int64_t setAt = 0; // Scheduler time of that moment
};

Fake& fake() {
    static Fake f;
    return f;
}

std::vector<std::pair<void*, LocalTime::ChangeListener>>& listeners() {
    static std::vector<std::pair<void*, LocalTime::ChangeListener>> v;
    return v;
}

void NotifyChange() {
    // Copied: a listener may add or remove listeners.
    const auto copy = listeners();
    for (const auto& [key, fn] : copy) fn(key);
}

// Expects 0 to kDayMs-1; for example 45296789 gives 789 ms, then 45296 s gives 56 s, then 754 min
// gives 34 min and 12 h.
TimeOfDay FromMsOfDay(int64_t ms) {
    TimeOfDay t;
    t.MSec = static_cast<unsigned short>(ms % 1000);
    ms /= 1000;
    t.Sec = static_cast<unsigned short>(ms % 60);
    ms /= 60;
    t.Min = static_cast<unsigned short>(ms % 60);
    t.Hour = static_cast<unsigned short>(ms / 60);
    return t;
}

} // namespace

TimeOfDay LocalTime::Now() {
    const Fake& f = fake();
    if (f.on) {
        // Example: base 23:59:59.500 (86399500) plus 1000 ms elapsed gives 86400500, and % kDayMs
        // gives 500, so 00:00:00.500; the remainder keeps the sign of a negative difference, hence
        // the added day.
        int64_t ms = (f.base + Scheduler::Now() - f.setAt) % kDayMs;
        if (ms < 0) ms += kDayMs;
        return FromMsOfDay(ms);
    }
    // clock_gettime directly, so that a time-faking preload sees the call.
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    const time_t secs = ts.tv_sec;
    localtime_r(&secs, &tm);
    TimeOfDay t;
    t.Hour = static_cast<unsigned short>(tm.tm_hour);
    t.Min = static_cast<unsigned short>(tm.tm_min);
    t.Sec = static_cast<unsigned short>(tm.tm_sec > 59 ? 59 : tm.tm_sec); // leap second
    t.MSec = static_cast<unsigned short>(ts.tv_nsec / 1000000);
    return t;
}

void LocalTime::SetFake(int h, int m, int s, int ms) {
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        throw Exception(AnsiString("Invalid time of day: ") + IntToStr(h) + ":" + IntToStr(m) + ":" + IntToStr(s) +
                        "." + IntToStr(ms));
    Fake& f = fake();
    f.on = true;
    // 60LL keeps the sum in 64 bits; 1:02:03.004 gives ((60+2)*60+3)*1000+4 = 3723004.
    f.base = ((h * 60LL + m) * 60 + s) * 1000 + ms;
    // Taken only after the range check, so a rejected time leaves the previous mode untouched.
    f.setAt = Scheduler::Now();
    NotifyChange();
}

void LocalTime::UseReal() {
    fake().on = false;
    NotifyChange();
}

// Duplicates are not checked: a key added twice is called twice.
void LocalTime::AddChangeListener(void* key, ChangeListener fn) { listeners().emplace_back(key, fn); }

void LocalTime::RemoveChangeListener(void* key) {
    // Removes every entry with this key in one call.
    std::erase_if(listeners(), [key](const auto& l) { return l.first == key; });
}

AnsiString ClockText(unsigned short hour, unsigned short min) { return TwoDigits(hour) + ":" + TwoDigits(min); }

AnsiString ClockText() {
    const TimeOfDay t = LocalTime::Now();
    return ClockText(t.Hour, t.Min);
}
