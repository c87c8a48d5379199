#include "Scheduler.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <vector>

namespace {

// One due time in the heap. An entry is live while its generation matches its
// slot's; arming or disarming bumps the generation, so old entries go stale and
// are skipped when they come to the top.
struct Entry {
    int64_t due;
    uint64_t order;
    uint32_t slot;
    uint32_t gen;
};

// Orders the heap so that the earliest due time (then the lowest registration
// order) is on top.
struct Later {
    bool operator()(const Entry& a, const Entry& b) const { return a.due != b.due ? a.due > b.due : a.order > b.order; }
};

struct Cell {
    ScheduledItem* item = nullptr;
    uint64_t order = 0;
    uint32_t gen = 0;
    bool armed = false;
};

struct Core {
    bool isVirtual = false;
    int64_t virtualNow = 0;
    std::vector<Entry> heap;
    std::vector<Cell> cells;
    std::vector<uint32_t> freeCells;
    uint64_t nextOrder = 0;
    size_t armedCount = 0;
    QTimer* host = nullptr; // real mode only; never deleted (lives as long as the program)
    int64_t hostDue = 0;
    int runDepth = 0;    // runs in progress (a handler's message loop nests them)
    int64_t runTime = 0; // due time of the latest tick run
    void (*runEnd)() = nullptr;

    bool Stale(const Entry& e) const {
        const Cell& s = cells[e.slot];
        return !s.armed || s.gen != e.gen;
    }

    void Push(const Entry& e) {
        heap.push_back(e);
        std::push_heap(heap.begin(), heap.end(), Later{});
    }

    Entry Pop() {
        std::pop_heap(heap.begin(), heap.end(), Later{});
        Entry e = heap.back();
        heap.pop_back();
        return e;
    }

    // Drops stale entries once they outnumber the live ones, so that a timer
    // restarted over and over does not grow the heap.
    void CompactIfNeeded() {
        if (heap.size() <= 64 + 2 * armedCount) return;
        std::erase_if(heap, [this](const Entry& e) { return Stale(e); });
        std::make_heap(heap.begin(), heap.end(), Later{});
    }

    void DropStaleTop() {
        while (!heap.empty() && Stale(heap.front())) Pop();
    }

    // Runs every live entry due at or before limit, in time order, and ends
    // each run with the hook (virtual mode: a run per due time).
    void RunDue(int64_t limit) {
        struct Depth {
            int& d;
            explicit Depth(int& depth) : d(depth) { ++d; }
            ~Depth() { --d; }
        } depth(runDepth);
        bool ran = false;
        int64_t runDue = 0;
        for (;;) {
            DropStaleTop();
            if (heap.empty() || heap.front().due > limit) break;
            Entry e = Pop();
            if (isVirtual && ran && e.due > runDue) EndRun();
            ran = true;
            runDue = e.due;
            runTime = e.due;
            Cell& s = cells[e.slot];
            s.armed = false;
            --armedCount;
            ScheduledItem* item = s.item;
            if (isVirtual) {
                virtualNow = std::max(virtualNow, e.due);
            } else if (!host || !host->isActive()) {
                // A handler may run a nested message loop (a modal box): keep
                // the host timer armed so the other ticks go on meanwhile. Its
                // due time is at or before every entry left, so it need not
                // follow the top while the run goes on.
                ArmHost();
            }
            item->Due(e.due);
        }
        if (ran) EndRun();
    }

    void EndRun() {
        if (runEnd) runEnd();
    }

    void ArmHost();
    void OnHost();
};

Core& core() {
    static Core c;
    return c;
}

int64_t RealNow() {
    using namespace std::chrono;
    static const steady_clock::time_point origin = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - origin).count();
}

void Core::ArmHost() {
    if (isVirtual) return;
    DropStaleTop();
    if (heap.empty()) {
        if (host) host->stop();
        return;
    }
    const int64_t due = heap.front().due;
    if (host && host->isActive() && hostDue == due) return;
    if (!host) {
        if (!QCoreApplication::instance()) return;
        host = new QTimer;
        host->setTimerType(Qt::PreciseTimer);
        host->setSingleShot(true);
        QObject::connect(host, &QTimer::timeout, [this] { OnHost(); });
    }
    hostDue = due;
    const int64_t delay = std::clamp<int64_t>(due - RealNow(), 0, INT_MAX);
    host->start(static_cast<int>(delay));
}

void Core::OnHost() {
    RunDue(RealNow());
    ArmHost();
}

} // namespace

int64_t Scheduler::Now() {
    Core& c = core();
    return c.isVirtual ? c.virtualNow : RealNow();
}

void Scheduler::UseVirtual() {
    Core& c = core();
    const int64_t old = Now();
    c.isVirtual = true;
    c.virtualNow = 0;
    c.runTime = 0;
    if (c.host) c.host->stop();
    std::erase_if(c.heap, [&c](const Entry& e) { return c.Stale(e); });
    for (Entry& e : c.heap) e.due = std::max<int64_t>(0, e.due - old);
    std::make_heap(c.heap.begin(), c.heap.end(), Later{});
}

void Scheduler::UseReal() {
    Core& c = core();
    if (!c.isVirtual) return;
    const int64_t old = c.virtualNow;
    const int64_t now = RealNow();
    c.isVirtual = false;
    c.virtualNow = 0;
    std::erase_if(c.heap, [&c](const Entry& e) { return c.Stale(e); });
    for (Entry& e : c.heap) e.due = now + std::max<int64_t>(0, e.due - old);
    std::make_heap(c.heap.begin(), c.heap.end(), Later{});
    c.ArmHost();
}

bool Scheduler::IsVirtual() { return core().isVirtual; }

void Scheduler::Advance(int64_t ms) {
    Core& c = core();
    if (!c.isVirtual) return;
    const int64_t target = c.virtualNow + std::max<int64_t>(0, ms);
    c.RunDue(target);
    c.virtualNow = std::max(c.virtualNow, target);
}

void Scheduler::Busy(int64_t ms) {
    Core& c = core();
    if (c.isVirtual) c.virtualNow += std::max<int64_t>(0, ms);
}

Scheduler::Handle Scheduler::Add(ScheduledItem* item) {
    Core& c = core();
    Handle h;
    if (!c.freeCells.empty()) {
        h = c.freeCells.back();
        c.freeCells.pop_back();
    } else {
        h = static_cast<Handle>(c.cells.size());
        c.cells.emplace_back();
    }
    Cell& s = c.cells[h];
    s.item = item;
    s.order = c.nextOrder++;
    s.armed = false;
    ++s.gen;
    return h;
}

void Scheduler::Remove(Handle h) {
    Core& c = core();
    Disarm(h);
    Cell& s = c.cells[h];
    s.item = nullptr;
    ++s.gen;
    c.freeCells.push_back(h);
}

void Scheduler::Arm(Handle h, int64_t dueMs) {
    Core& c = core();
    Cell& s = c.cells[h];
    if (!s.armed) {
        s.armed = true;
        ++c.armedCount;
    }
    ++s.gen;
    c.Push(Entry{dueMs, s.order, h, s.gen});
    c.CompactIfNeeded();
    if (!c.isVirtual && (!c.host || !c.host->isActive() || dueMs < c.hostDue)) c.ArmHost();
}

int64_t Scheduler::NextDue() {
    Core& c = core();
    c.DropStaleTop();
    return c.heap.empty() ? INT64_MAX : c.heap.front().due;
}

bool Scheduler::InRun() { return core().runDepth > 0; }

int64_t Scheduler::RunTime() { return core().runTime; }

void Scheduler::SetRunEnd(void (*hook)()) { core().runEnd = hook; }

void Scheduler::Disarm(Handle h) {
    Core& c = core();
    Cell& s = c.cells[h];
    if (!s.armed) return;
    s.armed = false;
    --c.armedCount;
    ++s.gen;
}
