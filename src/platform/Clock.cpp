/*
 * The analogue clock control takes the local time when it is made, then takes the hour, minute and
 * second from its ClockTicker on each tick. It stores them, schedules a repaint and passes the
 * same values on to its own OnClockTime. Paint draws the face, sixty marks and three hands from
 * the stored values only. As a result, the clock shows the last time it was told, not a fresh
 * reading.
 */
#include "Clock.h"
#include "LocalTime.h"

#include <QPainter>
#include <QtMath>

// The ticker gets this control as its sender, so OnClockTime handlers receive the clock rather
// than the ticker.
TClock::TClock(TComponent* owner, TWinControl* parent)
    : TControl(owner, parent), ticker_(std::make_unique<ClockTicker>(this)) {
    // Reading the time here lets a paint before the first tick show the current time instead of
    // 0:00:00.
    auto now = LocalTime::Now();
    hour_ = static_cast<unsigned short>(now.Hour);
    min_ = static_cast<unsigned short>(now.Min);
    sec_ = static_cast<unsigned short>(now.Sec);
    ticker_->OnClockTime = [this](TObject* sender, unsigned short h, unsigned short m, unsigned short s) {
        hour_ = h;
        min_ = m;
        sec_ = s;
        // The fields are stored before the user's handler runs, so Hour(), Min() and Sec() already
        // return the new time inside it.
        Invalidate();
        if (OnClockTime) OnClockTime(sender, h, m, s);
    };
    ticker_->setEnabled(true);
    setHandCursor(false);
}

TClock::~TClock() = default;

bool TClock::AutoUpdate() const { return ticker_->Enabled(); }
void TClock::setAutoUpdate(bool on) { ticker_->setEnabled(on); }

void TClock::Paint(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal side = std::min(width_, height_);
    const QPointF c(width_ / 2.0, height_ / 2.0);
    // The radius keeps a 3 px margin inside the shorter side for the 2 px outline.
    const qreal r = side / 2.0 - 3;
    // Face.
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(222, 226, 232));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // Marks.
    for (int i = 0; i < 60; ++i) {
        // Each mark is 6 degrees apart; x uses sin and y uses minus cos, so angle 0 points to
        // twelve and angles grow clockwise.
        qreal a = i * M_PI / 30.0;
        qreal inner = (i % 5 == 0) ? r - 9 : r - 4;
        p.setPen(QPen(QColor(40, 40, 40), i % 5 == 0 ? 2.2 : 1.0));
        p.drawLine(QPointF(c.x() + inner * std::sin(a), c.y() - inner * std::cos(a)),
                   QPointF(c.x() + (r - 2) * std::sin(a), c.y() - (r - 2) * std::cos(a)));
    }
    auto hand = [&](qreal angle, qreal len, qreal w, QColor col) {
        p.setPen(QPen(col, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, QPointF(c.x() + len * std::sin(angle), c.y() - len * std::cos(angle)));
    };
    // The hour hand moves between hours with the minutes. At 15:30, for example, (3 + 0.5) × 30°
    // puts it at 105°.
    hand(((hour_ % 12) + min_ / 60.0) * M_PI / 6.0, r * 0.52, 4.0, QColor(30, 30, 30));
    // The minute hand creeps with the seconds, while the second hand jumps in whole seconds.
    hand((min_ + sec_ / 60.0) * M_PI / 30.0, r * 0.78, 2.6, QColor(30, 30, 30));
    hand(sec_ * M_PI / 30.0, r * 0.84, 1.0, QColor(210, 30, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 30));
    p.drawEllipse(c, 2.5, 2.5);
}
