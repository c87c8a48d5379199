// Runs a timer's tick handler one at a time and lets the timer notice when
// the handler deleted it. A member of the timer: its destruction, during a
// run, tells the run that nothing of the timer may be touched any more.
#pragma once

#include "ErrorDialog.h"

#include <functional>
#include <optional>

class TickRun {
public:
    TickRun() = default;
    TickRun(const TickRun&) = delete;
    TickRun& operator=(const TickRun&) = delete;
    ~TickRun() {
        if (deleted_) *deleted_ = true;
    }

    // A handler of this timer is running (a nested message loop of its own
    // can bring the next tick due).
    bool Running() const { return running_; }

    // Runs the handler through RunHandler: whether it succeeded, or nothing
    // when it deleted the timer.
    std::optional<bool> Run(const std::function<void()>& handler) {
        bool deleted = false;
        deleted_ = &deleted;
        running_ = true;
        const bool ok = RunHandler(handler);
        if (deleted) return std::nullopt;
        deleted_ = nullptr;
        running_ = false;
        return ok;
    }

private:
    bool running_ = false;
    bool* deleted_ = nullptr;
};

// While one lives, the timers and the clock deliver no ticks: the ticks that
// come due meanwhile are dropped and the periods go on. Held while a box shows
// that the state the handlers read is not ready (a start that found no speech
// engine, a station load that failed halfway).
class TickHold {
public:
    TickHold() { ++count(); }
    ~TickHold() { --count(); }
    TickHold(const TickHold&) = delete;
    TickHold& operator=(const TickHold&) = delete;

    static bool Active() { return count() > 0; }

private:
    static int& count() {
        static int n = 0;
        return n;
    }
};
