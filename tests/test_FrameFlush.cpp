// What the window paints of controls that timers move, on virtual time: each
// position at most one frame after its tick, and a position left out only
// where a later tick came within the same frame.
#include "Controls.h"
#include "FrameFlush.h"
#include "HiTimer.h"
#include "SchedulerFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr int kFrame = 16; // ms per display frame of the test screen (60 Hz), rounded down

class FrameFlushTest : public VirtualTimeTest {
protected:
    struct Paint {
        int64_t at;
        QObject* widget;
        int x;
    };
    // Every paint of a block: when, and where the block stood.
    struct PaintLog : QObject {
        std::vector<Paint> paints;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) paints.push_back({Scheduler::Now(), o, static_cast<QWidget*>(o)->x()});
            return false;
        }
    };
    struct Tick {
        int64_t at;
        int x;
    };
    // A block that a timer moves 4 px to the right at each tick.
    struct Mover {
        TShape* block = nullptr;
        std::unique_ptr<TLMDHiTimer> timer;
        std::vector<Tick> ticks;
    };

    void SetUp() override {
        FrameFlush::Reset();
        host.SetBounds(0, 0, 1000, 300);
        host.setColor(clWhite);
        host.Widget()->show();
        QCoreApplication::processEvents(); // the window is exposed
        FrameFlush::ApplyAll();
        PaintNow();
    }
    void TearDown() override {
        host.Widget()->hide();
        FrameFlush::Reset();
    }

    // Switched on by Start.
    Mover& AddMover(int interval) {
        auto m = std::make_unique<Mover>();
        m->block = host.Create<TShape>(&host, TShape::Kind::Rectangle);
        m->block->setBrushColor(RGBColor(0, 0, 0));
        m->block->SetBounds(0, 20 * static_cast<int>(movers.size()), 10, 10);
        FrameFlush::ApplyAll();
        PaintNow();
        log.paints.clear(); // the others were painted with it
        m->block->Widget()->installEventFilter(&log);
        m->ticks.push_back({INT64_MIN, 0}); // where it stands before the first tick
        m->timer = std::make_unique<TLMDHiTimer>();
        m->timer->setInterval(interval);
        Mover* raw = m.get();
        m->timer->OnTimer = [raw](TObject*) {
            raw->block->setLeft(raw->block->Left() + 4);
            raw->ticks.push_back({Scheduler::Now(), raw->block->Left()});
        };
        movers.push_back(std::move(m));
        return *movers.back();
    }
    static void Start(Mover& m) { m.timer->setEnabled(true); }
    // Runs for ms, then switches the timers off and lets the last moves show.
    void RunAndStop(int64_t ms) {
        Run(ms);
        for (auto& m : movers) m->timer->setEnabled(false);
        Run(100);
    }

    // The window paints what is due after each wake-up, as the message loop does.
    static void PaintNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }
    void Run(int64_t ms) {
        for (int64_t t = 0; t < ms; ++t) {
            Scheduler::Advance(1);
            PaintNow();
        }
    }

    std::vector<int64_t> WindowPaints() const {
        std::set<int64_t> at;
        for (const Paint& p : log.paints) at.insert(p.at);
        return {at.begin(), at.end()};
    }

    // Each tick's position shows at the first paint of the window that is a
    // frame after the paint before the tick (at the tick itself when that
    // has passed), or a later position does, whose tick came before that
    // paint. Returns how many positions were painted.
    int CheckEveryTickShown(const Mover& m) {
        const std::vector<int64_t> windowPaints = WindowPaints();
        std::set<int> painted;
        for (const Paint& p : log.paints)
            if (p.widget == m.block->Widget()) painted.insert(p.x);
        for (const Tick& tick : m.ticks) {
            if (tick.at == INT64_MIN) continue;
            auto before = std::lower_bound(windowPaints.begin(), windowPaints.end(), tick.at);
            const int64_t due =
                before == windowPaints.begin() ? tick.at : std::max(tick.at, *std::prev(before) + kFrame);
            auto shown = std::find_if(log.paints.begin(), log.paints.end(),
                                      [&](const Paint& p) { return p.widget == m.block->Widget() && p.at >= tick.at; });
            if (shown == log.paints.end()) {
                ADD_FAILURE() << "the position of the tick at " << tick.at << " ms never shows";
                continue;
            }
            EXPECT_LE(shown->at, due) << "the tick at " << tick.at << " ms shows late";
            EXPECT_GE(shown->x, tick.x) << "the tick at " << tick.at << " ms shows an older position";
        }
        for (int x : painted)
            EXPECT_TRUE(std::any_of(m.ticks.begin(), m.ticks.end(), [x](const Tick& t) { return t.x == x; }))
                << "painted at " << x << ", where no tick put it";
        return static_cast<int>(painted.size());
    }

    void CheckAtMostOncePerFrame() {
        const std::vector<int64_t> at = WindowPaints();
        for (size_t i = 1; i < at.size(); ++i)
            EXPECT_GE(at[i] - at[i - 1], kFrame) << "two paints within one frame, at " << at[i - 1] << " and " << at[i];
    }

    PaintLog log;
    TPanel host{nullptr, nullptr};
    std::vector<std::unique_ptr<Mover>> movers;
};

class FrameFlushInterval : public FrameFlushTest, public ::testing::WithParamInterface<int> {};

TEST_P(FrameFlushInterval, EveryPositionShowsWithinAFrameOfItsTick) {
    const int interval = GetParam();
    Mover& m = AddMover(interval);
    Start(m);
    RunAndStop(1000);
    ASSERT_GE(m.ticks.size(), 1000u / interval);
    const int painted = CheckEveryTickShown(m);
    CheckAtMostOncePerFrame();
    if (interval >= kFrame) {
        EXPECT_EQ(painted, static_cast<int>(m.ticks.size()) - 1) << "positions a frame apart were merged";
    } else {
        EXPECT_GE(painted, 1000 / kFrame - 1) << "fewer paints than frames";
    }
}

INSTANTIATE_TEST_SUITE_P(Intervals, FrameFlushInterval, ::testing::Values(10, 11, 12, 13, 14, 15, 16, 17, 20, 200),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "ms"; });

// Four trains braking at once, their timers out of step.
TEST_F(FrameFlushTest, SeveralTimersShareTheFramesAndEachPositionShowsWithinAFrame) {
    for (int interval : {10, 16, 12, 11}) AddMover(interval);
    for (int i = 0; i < 4; ++i) {
        Start(*movers[i]);
        Run(3 + i);
    }
    RunAndStop(1000);
    for (const auto& m : movers) {
        SCOPED_TRACE(m->timer->Interval());
        const int painted = CheckEveryTickShown(*m);
        if (m->timer->Interval() >= kFrame) { EXPECT_EQ(painted, static_cast<int>(m->ticks.size()) - 1); }
    }
    CheckAtMostOncePerFrame();
}

} // namespace
