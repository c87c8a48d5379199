// Controls moved by the timers: the window shows each at its last place,
// however many moves came within one display frame.
#include "Controls.h"
#include "FrameFlush.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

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
        QElapsedTimer t;
        t.start();
        while (block->Widget()->x() != x && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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

} // namespace
