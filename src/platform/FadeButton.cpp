/*
 * Builds a button on a bridge widget that passes paint and left clicks to it and reports the
 * pointer's entry and exit. Entry and exit set hot_ and restart one animation from the current
 * level toward 1 or 0; each animated value stores level_ and repaints. Paint blends face and
 * border between their normal and hot colours by level_, while the caption colour switches at once
 * on hot_.
 */
#include "FadeButton.h"
#include "BridgeWidget.h"

#include <QPainter>
#include <QVariantAnimation>

namespace {

// A fade reversed midway starts from the current level but still lasts the full 250 ms.
constexpr int kFadeMs = 250;

QColor Mix(TColor a, TColor b, double t) {
    QColor x = ToQColor(a), y = ToQColor(b);
    // Rounds half up: channels 0 and 255 at t = 0.5 give 127.5 + 0.5, which truncates to 128.
    auto m = [t](int u, int v) { return static_cast<int>(u + (v - u) * t + 0.5); };
    return QColor(m(x.red(), y.red()), m(x.green(), y.green()), m(x.blue(), y.blue()));
}

// Paint and left clicks go to the button; the pointer's coming and going fade it.
BridgeWidget* fadeWidget(TPCVFadeButton* b, QWidget* parent) {
    auto* w = new BridgeWidget(b, parent, BridgeWidget::Mouse::LeftOnly);
    w->OnEnter = [b] { b->PointerEnter(); };
    w->OnLeave = [b] { b->PointerLeave(); };
    return w;
}

} // namespace

TPCVFadeButton::TPCVFadeButton(TComponent* owner, TWinControl* parent)
    : TControl(owner, parent, fadeWidget(this, parent ? parent->ChildHost() : nullptr)) {
    font_.Name = "Tahoma";
    font_.Height = 11;
    font_.Color = clWhite;
    setHandCursor(true);
    // Parented to the widget so it goes with it; the connection's context is also the widget.
    fade_ = new QVariantAnimation(Widget());
    fade_->setDuration(kFadeMs);
    QObject::connect(fade_, &QVariantAnimation::valueChanged, Widget(), [this](const QVariant& v) {
        level_ = v.toDouble();
        Invalidate();
    });
}

TPCVFadeButton::~TPCVFadeButton() {
    if (auto* w = dynamic_cast<BridgeWidget*>(Widget())) w->Detach();
}

void TPCVFadeButton::fadeTo(double target) {
    fade_->stop();
    // Starting from level_ lets a reversed fade continue from the current blend without a jump.
    fade_->setStartValue(level_);
    fade_->setEndValue(target);
    fade_->start();
}

void TPCVFadeButton::PointerEnter() {
    hot_ = true;
    fadeTo(1.0);
    // Repainted now because the caption colour follows hot_ before the first animated value
    // arrives.
    Invalidate();
}

void TPCVFadeButton::PointerLeave() {
    hot_ = false;
    fadeTo(0.0);
    Invalidate();
}

void TPCVFadeButton::Paint(QPainter& p) {
    QRect r(0, 0, width_, height_);
    p.fillRect(r, Mix(face_, faceHot_, level_));
    p.setPen(Mix(border_, borderHot_, level_));
    // Shrunk by one so the one-pixel outline stays inside the right and bottom edges.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (caption_.IsEmpty()) return;
    p.setFont(MakeQFont(font_));
    p.setPen(ToQColor(hot_ ? fontHot_ : font_.Color));
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption_.ToQString());
}
