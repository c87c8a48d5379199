/*
 * Keeps a clamped position within a range and paints it as a dark frame, a gradient filled in
 * proportion to the position, and the percentage from Text() drawn over both in two clipped
 * passes.
 */
#include "ProgressBar.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

TdxfProgressBar::TdxfProgressBar(TComponent* owner, TWinControl* parent) : TControl(owner, parent) { setOpaque(true); }

void TdxfProgressBar::setPosition(int p) {
    // Clamped into the range (with 0..100, 150 becomes 100); an unchanged position triggers no
    // repaint.
    if (p < min_) p = min_;
    if (p > max_) p = max_;
    if (p == pos_) return;
    pos_ = p;
    Invalidate();
}

void TdxfProgressBar::StepIt() {
    setPosition(pos_ + step_);
    Repaint();
}

AnsiString TdxfProgressBar::Text() const {
    const int span = max_ - min_;
    // Division truncates: 99 in 0..200 gives 49%, and an empty or inverted range gives 0%.
    const int percent = span > 0 ? (pos_ - min_) * 100 / span : 0;
    return IntToStr(percent) + "%";
}

void TdxfProgressBar::Paint(QPainter& p) {
    QRect r(0, 0, width_, height_);
    p.fillRect(r, QColor(20, 20, 20));
    int span = max_ - min_;
    // The filled width inside the 1-pixel border: width 102 at position 50 of 0..100 gives 50.
    int w = span > 0 ? (width_ - 2) * (pos_ - min_) / span : 0;
    QRect filled(1, 1, w, height_ - 2);
    if (w > 0) {
        QLinearGradient g(1, 0, width_ - 1, 0);
        g.setColorAt(0, ToQColor(begin_));
        g.setColorAt(1, ToQColor(end_));
        p.fillRect(filled, g);
    }
    p.setPen(QColor(90, 90, 90));
    p.drawRect(r.adjusted(0, 0, -1, -1));

    // The percentage, its ink centred in the bar: black over the light filled
    // part, white over the rest.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(height_ > 3 ? (height_ - 2) * 4 / 3 : 2);
    f.setStyleStrategy(QFont::NoAntialias); // crisp at a few pixels high
    p.setFont(f);
    const QString text = Text().ToQString();
    const QRect ink = QFontMetrics(f).tightBoundingRect(text);
    // Centres the tight ink box rather than the line box, so the digits sit in the middle whatever
    // the font's ascent.
    const QPoint origin((width_ - ink.width()) / 2 - ink.left(), (height_ - ink.height()) / 2 - ink.top());
    p.save();
    // Everything right of the filled part, from x = w + 1 on, gets white ink; the second pass inks
    // only the filled part in black.
    p.setClipRect(QRect(filled.right() + 1, 0, width_, height_));
    p.setPen(Qt::white);
    p.drawText(origin, text);
    p.setClipRect(filled);
    p.setPen(Qt::black);
    p.drawText(origin, text);
    p.restore();
}
