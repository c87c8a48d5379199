#include "FrameFlush.h"
#include "Scheduler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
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

constexpr int64_t kNever = INT64_MIN / 2;

// The moves of one display frame are applied together at the end of a
// scheduler run (the wake-up of the timers that made them) once a frame has
// passed since the last application; otherwise the flush's own item wakes the
// loop at the frame boundary. So a move waits at most one frame, and only
// moves made within one frame replace one another.
struct Flush final : ScheduledItem {
    std::vector<Pending> moves;           // a handful at most: one per moving control
    std::vector<QPointer<QWidget>> shown; // shown since the window last painted
    bool ready = false;
    Scheduler::Handle handle = 0;
    int interval = 16; // ms per display frame
    int64_t lastApply = kNever;
    bool armed = false;
    int64_t armedDue = 0;

    // Milliseconds per display frame, rounded down (60 Hz when the screen
    // does not say): a timer that ticks once a frame has every move shown.
    static int FrameInterval() {
        qreal rate = 0;
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            if (QScreen* s = app->primaryScreen()) rate = s->refreshRate();
        if (!(rate >= 1)) rate = 60;
        return std::max(1, static_cast<int>(std::floor(1000.0 / rate)));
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
    int64_t Deadline() {
        if (lastApply > Scheduler::Now()) lastApply = kNever; // the clock started anew (virtual time)
        return lastApply + interval;
    }

    bool WasShown(QWidget* w) const { return std::find(shown.begin(), shown.end(), w) != shown.end(); }

    void Added() {
        const int64_t due = std::max(Scheduler::Now(), Deadline());
        if (Scheduler::InRun()) {
            // The end of this run decides; a late wake-up stands by in case
            // the run goes on (a handler's modal loop).
            if (!armed) Arm(due + interval);
            return;
        }
        if (!armed || armedDue > due) Arm(due);
    }

    // Applies the pending moves, and the window paints within this wake-up
    // rather than in one more turn of the message loop.
    void ApplyAndPaint(int64_t at) {
        ApplyAll(at);
        if (!Scheduler::IsVirtual()) QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }

    void RunEnd() {
        shown.clear();
        if (moves.empty()) return;
        // The time of the run's ticks, not of the wake-up, so that a late
        // wake-up holds back no move of a timer ticking once a frame.
        const int64_t at = Scheduler::RunTime();
        const int64_t deadline = Deadline();
        if (at >= deadline) ApplyAndPaint(at);
        else Arm(deadline);
    }

    void ApplyAll(int64_t at) {
        shown.clear();
        Disarm();
        if (moves.empty()) return;
        lastApply = at;
        std::vector<Pending> due;
        due.swap(moves);
        for (const Pending& p : due)
            if (p.widget) p.widget->move(p.to);
    }

    void Reset() {
        moves.clear();
        shown.clear();
        Disarm();
        lastApply = kNever;
    }
};

Flush& Flush::flush() {
    static Flush f;
    return f;
}

Flush& flush() { return Flush::flush(); }

// Whether any of r (in w's parent's coordinates) lies inside every ancestor
// of w up to its window: elsewhere nothing of w can be painted.
bool InSight(const QWidget* w, QRect r) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= p->rect();
        if (r.isEmpty() || p->isWindow()) break;
        r.translate(p->pos());
    }
    return !r.isEmpty();
}

} // namespace

void FrameFlush::Move(QWidget* w, int x, int y) {
    if (!QCoreApplication::instance()) {
        w->move(x, y);
        return;
    }
    Flush& f = flush();
    f.Init();
    auto it = std::find_if(f.moves.begin(), f.moves.end(), [w](const Pending& p) { return p.widget == w; });
    if (f.WasShown(w) || (!InSight(w, w->geometry()) && !InSight(w, QRect(QPoint(x, y), w->size())))) {
        // Not painted since it was shown, or out of sight from and to: it
        // goes to its place before it can be seen, with no frame to wait for.
        if (it != f.moves.end()) f.moves.erase(it);
        w->move(x, y);
        return;
    }
    if (it != f.moves.end()) it->to = QPoint(x, y);
    else f.moves.push_back({w, QPoint(x, y)});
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

void FrameFlush::Shown(QWidget* w) {
    if (!QCoreApplication::instance()) return;
    Flush& f = flush();
    f.Init();
    if (!f.WasShown(w)) f.shown.push_back(w);
}

void FrameFlush::ApplyAll() { flush().ApplyAll(Scheduler::Now()); }

void FrameFlush::Reset() { flush().Reset(); }

void FrameFlush::Forget(QWidget* w) {
    Flush& f = flush();
    std::erase_if(f.moves, [w](const Pending& p) { return p.widget == w || !p.widget; });
    if (f.moves.empty()) f.Disarm();
}
