/*
 * Passes Qt's events on to the attached control or its optional hooks. Once Detach clears the
 * control, each handler does nothing. A widget set to Mouse::None, or one with a hook left
 * unbound, falls back to QWidget's own handling. Paint sees the exposed region only while its call
 * lasts.
 */
#include "BridgeWidget.h"
#include "Controls.h"

#include <QCloseEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QWheelEvent>

namespace {

TMouseButton toButton(Qt::MouseButton b) {
    if (b == Qt::RightButton) return TMouseButton::mbRight;
    if (b == Qt::MiddleButton) return TMouseButton::mbMiddle;
    return TMouseButton::mbLeft;
}

// Modifier keys become bits 1, 2 and 4, held buttons bits 8, 16 and 32; for example, Ctrl held
// with the left button down gives 12.
TShiftState toShift(const QMouseEvent* e) {
    TShiftState s = 0;
    auto m = e->modifiers();
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::AltModifier) s |= 2;
    if (m & Qt::ControlModifier) s |= 4;
    auto b = e->buttons();
    if (b & Qt::LeftButton) s |= 8;
    if (b & Qt::RightButton) s |= 16;
    if (b & Qt::MiddleButton) s |= 32;
    return s;
}

} // namespace

BridgeWidget::BridgeWidget(TControl* control, QWidget* parent, Mouse mouse)
    : QWidget(parent), control_(control), mouse_(mouse) {}

void BridgeWidget::paintEvent(QPaintEvent* e) {
    if (!control_) return;
    QPainter p(this);
    // Exposed() returns this region only while Paint runs, and is emptied again right after.
    exposed_ = e->region();
    control_->Paint(p);
    exposed_ = QRegion();
}

void BridgeWidget::mousePressEvent(QMouseEvent* e) {
    if (mouse_ == Mouse::None) return QWidget::mousePressEvent(e);
    if (!control_) return;
    if (mouse_ == Mouse::LeftOnly && e->button() != Qt::LeftButton) return;
    auto pos = e->position().toPoint();
    control_->MousePress(toButton(e->button()), mouse_ == Mouse::Full ? toShift(e) : 0, pos.x(), pos.y());
}

void BridgeWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (mouse_ == Mouse::None) return QWidget::mouseReleaseEvent(e);
    if (!control_) return;
    if (mouse_ == Mouse::LeftOnly && e->button() != Qt::LeftButton) return;
    auto pos = e->position().toPoint();
    control_->MouseRelease(toButton(e->button()), mouse_ == Mouse::Full ? toShift(e) : 0, pos.x(), pos.y(),
                           rect().contains(pos));
}

void BridgeWidget::enterEvent(QEnterEvent* e) {
    if (!OnEnter) return QWidget::enterEvent(e);
    if (control_) OnEnter();
}

void BridgeWidget::leaveEvent(QEvent* e) {
    if (!OnLeave) return QWidget::leaveEvent(e);
    if (control_) OnLeave();
}

void BridgeWidget::wheelEvent(QWheelEvent* e) {
    if (!OnWheel) return QWidget::wheelEvent(e);
    if (!control_) return;
    // Both axes are summed, and whatever falls short of a whole notch is kept: deltas of 60 then
    // 90 give 150, which is one step with 30 kept. The step is reported negated, as OnWheel(-1).
    wheelAngle_ += e->angleDelta().y() + e->angleDelta().x();
    int steps = wheelAngle_ / 120;
    wheelAngle_ -= steps * 120;
    if (steps) OnWheel(-steps);
    e->accept();
}

void BridgeWidget::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Shows the window system makes on its own are spontaneous, so only the program's own shows
    // reach OnShow.
    if (control_ && OnShow && !e->spontaneous()) OnShow();
}

void BridgeWidget::closeEvent(QCloseEvent* e) {
    // With no control or no hook, the close goes ahead; only a hook that returns false keeps the
    // window open.
    if (control_ && OnClose && !OnClose()) e->ignore();
    else e->accept();
}
