#include "FrameFlush.h"
#include "Scheduler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

struct Pending {
    QPointer<QWidget> widget;
    QPoint to;
};

// The moves wait for the end of a scheduler run (the wake-up of the timers
// that made them) at least one frame after the last application. A scheduler
// item of its own wakes the loop only when no tick will come in time.
struct Flush final : ScheduledItem {
    std::vector<Pending> moves; // a handful at most: one per moving control
    bool ready = false;
    Scheduler::Handle handle = 0;
    int interval = 17;              // ms per display frame
    static constexpr int64_t kNever = INT64_MIN / 2;
    int64_t lastApply = kNever;
    bool armed = false;
    int64_t armedDue = 0;

    // Milliseconds per display frame, rounded up (60 Hz when the screen does not say).
    static int FrameInterval() {
        qreal rate = 0;
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            if (QScreen* s = app->primaryScreen()) rate = s->refreshRate();
        if (!(rate >= 1)) rate = 60;
        return std::max(1, static_cast<int>(std::ceil(1000.0 / rate)));
    }

    void Init() {
        if (ready) return;
        ready = true;
        interval = FrameInterval(); // asked once: the screen keeps its rate
        handle = Scheduler::Add(this);
        Scheduler::SetRunEnd([] { flush().RunEnd(); });
    }

    static Flush& flush();

    // Only a wake-up: the end of its run applies the moves.
    void Due(int64_t) override { armed = false; }

    void Arm(int64_t due) {
        if (armed && armedDue == due) return;
        armed = true;
        armedDue = due;
        Scheduler::Arm(handle, due);
    }

    void Disarm() {
        if (!armed) return;
        armed = false;
        Scheduler::Disarm(handle);
    }

    // The first time the moves may be applied.
    int64_t Deadline(int64_t now) {
        if (lastApply > now) lastApply = now - interval; // the clock started anew (virtual time)
        return lastApply + interval;
    }

    void Added() {
        if (Scheduler::InRun()) {
            // The end of this run decides; until then a late wake-up stands by.
            if (!armed) Arm(std::max(Scheduler::Now(), Deadline(Scheduler::Now())) + interval);
            return;
        }
        const int64_t due = std::max(Scheduler::Now(), Deadline(Scheduler::Now()));
        if (!armed || armedDue > due) Arm(due);
    }

    // Applies the pending moves, and the window paints within this wake-up
    // rather than in one more turn of the message loop.
    void ApplyAndPaint() {
        ApplyAll();
        if (!Scheduler::IsVirtual()) QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }

    void RunEnd() {
        if (moves.empty()) return;
        const int64_t now = Scheduler::Now();
        const int64_t deadline = Deadline(now);
        if (now >= deadline) {
            ApplyAndPaint();
            return;
        }
        // A tick due before the frame after the deadline applies them at its
        // wake-up; the item stands by for it. Otherwise the item wakes the
        // loop at the deadline.
        Disarm();
        const int64_t next = Scheduler::NextDue();
        Arm(next < deadline + interval ? deadline + interval : deadline);
    }

    void ApplyAll() {
        Disarm();
        if (moves.empty()) return;
        lastApply = Scheduler::Now();
        std::vector<Pending> due;
        due.swap(moves);
        for (const Pending& p : due)
            if (p.widget) p.widget->move(p.to);
    }
};

Flush& Flush::flush() {
    static Flush f;
    return f;
}

Flush& flush() { return Flush::flush(); }

} // namespace

void FrameFlush::Move(QWidget* w, int x, int y) {
    if (!QCoreApplication::instance()) {
        w->move(x, y);
        return;
    }
    Flush& f = flush();
    f.Init();
    auto it = std::find_if(f.moves.begin(), f.moves.end(), [w](const Pending& p) { return p.widget == w; });
    if (it != f.moves.end())
        it->to = QPoint(x, y);
    else
        f.moves.push_back({w, QPoint(x, y)});
    f.Added();
}

void FrameFlush::Apply(QWidget* w) {
    Flush& f = flush();
    auto it = std::find_if(f.moves.begin(), f.moves.end(), [w](const Pending& p) { return p.widget == w; });
    if (it == f.moves.end()) return;
    const QPoint to = it->to;
    f.moves.erase(it);
    if (f.moves.empty()) f.Disarm();
    w->move(to);
}

void FrameFlush::ApplyAll() { flush().ApplyAll(); }

void FrameFlush::Reset() {
    Flush& f = flush();
    f.Disarm();
    f.moves.clear();
    f.lastApply = Flush::kNever;
}

void FrameFlush::Forget(QWidget* w) {
    Flush& f = flush();
    std::erase_if(f.moves, [w](const Pending& p) { return p.widget == w || !p.widget; });
    if (f.moves.empty()) f.Disarm();
}
