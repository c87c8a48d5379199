// Controls moved by the timers: the window shows each at its last place,
// however many moves came within one display frame.
#include "Controls.h"
#include "FrameFlush.h"
#include "HiTimer.h"
#include "SchedulerFixture.h"

#include <QEvent>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr QRgb kBack = qRgb(255, 255, 255);
constexpr QRgb kBlock = qRgb(200, 0, 0);

class ControlMovesTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.SetBounds(0, 0, 200, 40);
        host.setColor(clWhite);
        block = host.Create<TShape>(&host, TShape::Kind::Rectangle);
        block->setBrushColor(RGBColor(200, 0, 0));
        block->setPenClear(true);
        block->SetBounds(0, 10, 20, 20);
        FrameFlush::ApplyAll();
    }
    // The colour at x, in the middle row of the block, as the window shows it.
    QRgb At(const QImage& shot, int x) const { return (shot.pixel(x, 20) & 0xFFFFFF) | 0xFF000000; }
    QImage Grab() { return host.Widget()->grab().toImage(); }
    // Lets the event loop run until the block's widget has reached x (or a
    // generous deadline passes).
    void RunUntilAt(int x) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return block->Widget()->x() == x; })) << "the block never reached " << x;
    }

    TPanel host{nullptr, nullptr};
    TShape* block = nullptr;
};

TEST_F(ControlMovesTest, SeveralMovesWithinAFrameShowTheBlockOnlyAtItsLastPlace) {
    for (int x : {30, 60, 90}) block->setLeft(x);
    EXPECT_EQ(block->Left(), 90); // the control knows its place at once
    RunUntilAt(90);
    const QImage shot = Grab();
    for (int x : {5, 35, 65}) EXPECT_EQ(At(shot, x), kBack) << "left behind at " << x;
    EXPECT_EQ(At(shot, 95), kBlock);
}

TEST_F(ControlMovesTest, APendingMoveIsAppliedBeforeTheWindowIsPaintedAtOnce) {
    block->setLeft(120);
    block->setLeft(150);
    host.Repaint();
    const QImage shot = Grab();
    EXPECT_EQ(At(shot, 5), kBack);
    EXPECT_EQ(At(shot, 125), kBack);
    EXPECT_EQ(At(shot, 155), kBlock);
}

TEST_F(ControlMovesTest, AControlShownAgainAppearsAtItsNewPlace) {
    block->Hide();
    block->setLeft(100);
    block->Show();
    EXPECT_EQ(block->Widget()->x(), 100);
    const QImage shot = Grab();
    EXPECT_EQ(At(shot, 5), kBack);
    EXPECT_EQ(At(shot, 105), kBlock);
}

TEST_F(ControlMovesTest, AResizeAfterAMoveKeepsTheNewPlace) {
    block->setLeft(70);
    block->setWidth(30);
    RunUntilAt(70);
    EXPECT_EQ(block->Widget()->geometry(), QRect(70, 10, 30, 20));
    const QImage shot = Grab();
    EXPECT_EQ(At(shot, 5), kBack);
    EXPECT_EQ(At(shot, 95), kBlock);
}

TEST_F(ControlMovesTest, AControlDeletedWithAMovePendingLeavesTheOthersMoving) {
    auto other = std::make_unique<TShape>(nullptr, &host, TShape::Kind::Rectangle);
    other->SetBounds(0, 0, 10, 10);
    other->setLeft(50);
    block->setLeft(110);
    other.reset();
    RunUntilAt(110);
    EXPECT_EQ(At(Grab(), 115), kBlock);
}

// Controls moved by timers on virtual time, in a shown window: when the
// window shows each move and whether it shows them all, in order.
class FrameMovesTest : public VirtualTimeTest {
protected:
    // Records, per scheduler time, where the window shows each widget it moved.
    struct MoveLog : QObject {
        std::map<int64_t, std::map<QObject*, int>> at;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Move) at[Scheduler::Now()][o] = static_cast<QWidget*>(o)->x();
            return false;
        }
    };

    void SetUp() override {
        host.SetBounds(0, 0, 400, 60);
        host.setColor(clWhite);
        for (int i = 0; i < 2; ++i) {
            blocks[i] = host.Create<TShape>(&host, TShape::Kind::Rectangle);
            blocks[i]->setBrushColor(RGBColor(0, 0, 0));
            blocks[i]->SetBounds(0, 30 * i, 10, 10);
        }
        FrameFlush::ApplyAll();
        host.Widget()->show();
        for (TShape* b : blocks) b->Widget()->installEventFilter(&log);
    }
    void TearDown() override { host.Widget()->hide(); }

    // A 10 ms timer that moves block i by 2 px per tick, switched on now.
    std::unique_ptr<TLMDHiTimer> Mover(int i) {
        auto t = std::make_unique<TLMDHiTimer>();
        t->setInterval(10);
        t->OnTimer = [this, i](TObject*) { blocks[i]->setLeft(blocks[i]->Left() + 2); };
        t->setEnabled(true);
        return t;
    }

    MoveLog log;
    TPanel host{nullptr, nullptr};
    TShape* blocks[2] = {};
};

TEST_F(FrameMovesTest, MovesOfSeveralTimersShowTogetherOncePerFrameAndNoneIsLost) {
    auto a = Mover(0);
    Scheduler::Advance(4);
    auto b = Mover(1);
    Scheduler::Advance(300);
    a->setEnabled(false);
    b->setEnabled(false);
    Scheduler::Advance(100);

    ASSERT_GE(log.at.size(), 10u) << "the moves are shown every frame or two";
    int64_t last = -1;
    std::map<QObject*, int> shown;
    for (const auto& [t, moved] : log.at) {
        if (last >= 0) {
            EXPECT_GE(t - last, 16) << "two applications within one frame, at " << last << " and " << t;
            EXPECT_LE(t - last, 2 * 16) << "moves held back past the next frame, at " << t;
        }
        if (last >= 0 && t < 300) { // the first move after a still spell shows at once, alone
            EXPECT_EQ(moved.size(), 2u) << "the timers' moves shown apart at " << t;
        }
        for (const auto& [w, x] : moved) {
            EXPECT_GT(x, shown[w]) << "a block went back at " << t;
            shown[w] = x;
        }
        last = t;
    }
    for (TShape* b : blocks) EXPECT_EQ(b->Widget()->x(), b->Left()) << "the last move was lost";
}

TEST_F(FrameMovesTest, AMoveOutsideTheTimersShowsAtOnceAndTheNextOneAFrameLater) {
    blocks[0]->setLeft(30);
    Scheduler::Advance(0);
    EXPECT_EQ(blocks[0]->Widget()->x(), 30);
    blocks[0]->setLeft(60);
    Scheduler::Advance(15);
    EXPECT_EQ(blocks[0]->Widget()->x(), 30);
    Scheduler::Advance(1);
    EXPECT_EQ(blocks[0]->Widget()->x(), 60);
}

// The host is 400 px wide: a block beyond it is out of sight.
TEST_F(FrameMovesTest, ABlockLeavingAndReenteringTheWindowShowsAtItsPlaceEachTime) {
    const auto shownAt = [this](int x) { return (host.Widget()->grab().toImage().pixel(x, 5) & 0xFFFFFF) == 0; };
    blocks[0]->setLeft(385);
    Scheduler::Advance(20);
    EXPECT_TRUE(shownAt(390));
    const struct {
        int left;
        bool at390;
    } steps[] = {{420, false}, {500, false}, {2000, false}, {388, true}, {405, false}, {-30, false}, {-5, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.left);
        blocks[0]->setLeft(step.left);
        Scheduler::Advance(20);
        EXPECT_EQ(shownAt(390), step.at390);
        EXPECT_EQ(shownAt(2), step.left == -5);
    }
}

// A view onto a longer strip, scrolled as a scroll area scrolls: by moving the
// strip's widget itself. A block that moved while out of sight shows at its
// place when the view comes to it.
TEST_F(FrameMovesTest, ABlockThatMovedOutOfSightShowsAtItsPlaceWhenTheViewScrollsToIt) {
    auto* view = host.Create<TPanel>(&host);
    view->SetBounds(0, 40, 100, 20);
    auto* strip = host.Create<TPanel>(view);
    strip->SetBounds(0, 0, 1000, 20);
    strip->setColor(clWhite);
    auto* block = host.Create<TShape>(strip, TShape::Kind::Rectangle);
    block->setBrushColor(RGBColor(0, 0, 0));
    block->SetBounds(10, 5, 10, 10);
    FrameFlush::ApplyAll();
    block->setLeft(500);
    Scheduler::Advance(20);
    block->setLeft(520); // from out of sight to out of sight
    Scheduler::Advance(20);
    strip->Widget()->move(-470, 0);
    const QImage shot = host.Widget()->grab().toImage();
    EXPECT_EQ(shot.pixel(55, 50) & 0xFFFFFF, 0u) << "the block is not at its place";
    EXPECT_EQ(shot.pixel(15, 50) & 0xFFFFFF, 0xFFFFFFu) << "the block shows at an old place";
}

} // namespace
