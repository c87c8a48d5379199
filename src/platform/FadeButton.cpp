#include "FadeButton.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace {

constexpr int kFadeMs = 250;

class FadeWidget : public QWidget {
public:
    FadeWidget(TPCVFadeButton* b, QWidget* parent) : QWidget(parent), button_(b) {}
    void Detach() { button_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!button_) return;
        QPainter p(this);
        button_->Paint(p);
    }
    void enterEvent(QEnterEvent*) override {
        if (button_) button_->PointerEnter();
    }
    void leaveEvent(QEvent*) override {
        if (button_) button_->PointerLeave();
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (button_ && e->button() == Qt::LeftButton)
            button_->MousePress(TMouseButton::mbLeft, 0, e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!button_ || e->button() != Qt::LeftButton) return;
        auto pos = e->position().toPoint();
        button_->MouseRelease(TMouseButton::mbLeft, 0, pos.x(), pos.y(), rect().contains(pos));
    }

private:
    TPCVFadeButton* button_;
};

QColor Mix(TColor a, TColor b, double t) {
    QColor x = ToQColor(a), y = ToQColor(b);
    auto m = [t](int u, int v) { return static_cast<int>(u + (v - u) * t + 0.5); };
    return QColor(m(x.red(), y.red()), m(x.green(), y.green()), m(x.blue(), y.blue()));
}

} // namespace

TPCVFadeButton::TPCVFadeButton(TComponent* owner, TWinControl* parent)
    : TControl(owner, parent, new FadeWidget(this, parent ? parent->ChildHost() : nullptr)) {
    font_.Name = "Tahoma";
    font_.Height = 11;
    font_.Color = clWhite;
    setHandCursor(true);
    fade_ = new QVariantAnimation(widget_);
    fade_->setDuration(kFadeMs);
    QObject::connect(fade_, &QVariantAnimation::valueChanged, widget_, [this](const QVariant& v) {
        level_ = v.toDouble();
        Invalidate();
    });
}

TPCVFadeButton::~TPCVFadeButton() {
    if (auto* w = dynamic_cast<FadeWidget*>(widget_.data())) w->Detach();
}

void TPCVFadeButton::fadeTo(double target) {
    fade_->stop();
    fade_->setStartValue(level_);
    fade_->setEndValue(target);
    fade_->start();
}

void TPCVFadeButton::PointerEnter() {
    hot_ = true;
    fadeTo(1.0);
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
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (caption_.IsEmpty()) return;
    p.setFont(MakeQFont(font_));
    p.setPen(ToQColor(hot_ ? fontHot_ : font_.Color));
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption_.ToQString());
}
