#include "Controls.h"
#include "ErrorDialog.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

TMouseButton toButton(Qt::MouseButton b) {
    if (b == Qt::RightButton) return TMouseButton::mbRight;
    if (b == Qt::MiddleButton) return TMouseButton::mbMiddle;
    return TMouseButton::mbLeft;
}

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

// The widget of a painted control: paint and mouse go to the control.
class PaintedWidget : public QWidget {
public:
    PaintedWidget(TControl* c, QWidget* parent) : QWidget(parent), control_(c) {}
    void Detach() { control_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!control_) return;
        QPainter p(this);
        control_->Paint(p);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (!control_) return;
        auto pos = e->position().toPoint();
        control_->MousePress(toButton(e->button()), toShift(e), pos.x(), pos.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!control_) return;
        auto pos = e->position().toPoint();
        control_->MouseRelease(toButton(e->button()), toShift(e), pos.x(), pos.y(), rect().contains(pos));
    }

private:
    TControl* control_;
};

} // namespace

TControl::TControl(TComponent* owner, TWinControl* parent, QWidget* widget)
    : TComponent(owner), parent_(parent) {
    QWidget* host = parent ? parent->ChildHost() : nullptr;
    widget_ = widget ? widget : new PaintedWidget(this, host);
    if (widget && host && widget->parentWidget() != host) widget->setParent(host);
    widget_->setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (host) widget_->show();
}

TControl::~TControl() {
    DestroyComponents();
    if (auto* pw = dynamic_cast<PaintedWidget*>(widget_.data())) pw->Detach();
    delete widget_.data();
}

void TControl::SetBounds(int l, int t, int w, int h) {
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    bool moved = l != left_ || t != top_;
    bool sized = w != width_ || h != height_;
    left_ = l; top_ = t; width_ = w; height_ = h;
    if (!widget_) return;
    if (widget_->isWindow()) {
        if (sized) widget_->resize(w, h);
        if (moved) widget_->move(l, t);
    } else {
        widget_->setGeometry(l, t, w < 0 ? 0 : w, h < 0 ? 0 : h);
    }
}

void TControl::setVisible(bool v) {
    visible_ = v;
    if (widget_) widget_->setVisible(v);
}

void TControl::setEnabled(bool e) {
    enabled_ = e;
    if (widget_) widget_->setEnabled(e);
}

void TControl::setColor(TColor c) {
    if (c == color_) return;
    color_ = c;
    ColorChanged();
}

void TControl::setFont(const TFont& f) {
    font_ = f;
    FontChanged();
}

void TControl::setFontColor(TColor c) {
    if (c == font_.Color) return;
    font_.Color = c;
    FontChanged();
}

void TControl::setCaption(const AnsiString& c) {
    if (c == caption_) return;
    caption_ = c;
    CaptionChanged();
}

void TControl::setHint(const AnsiString& h) {
    hint_ = h;
    updateToolTip();
}

void TControl::setShowHint(bool s) {
    showHint_ = s;
    updateToolTip();
}

void TControl::updateToolTip() {
    if (widget_) widget_->setToolTip(showHint_ ? hint_.ToQString() : QString());
}

void TControl::setHandCursor(bool hand) {
    if (widget_) widget_->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TControl::Repaint() {
    if (widget_) widget_->repaint();
}

void TControl::Invalidate() {
    if (widget_) widget_->update();
}

void TControl::BringToFront() {
    if (widget_) widget_->raise();
}

void TControl::Click() { Fire(OnClick, this); }

void TControl::Paint(QPainter&) {}

void TControl::MousePress(TMouseButton b, TShiftState s, int x, int y) {
    if (b == TMouseButton::mbLeft) pressed_ = true;
    if (OnMouseDown) RunHandler([&] { OnMouseDown(this, b, s, x, y); });
}

void TControl::MouseRelease(TMouseButton b, TShiftState, int, int, bool inside) {
    if (b != TMouseButton::mbLeft) return;
    bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && inside && enabled_ && OnClick) RunHandler([&] { Click(); });
}

// ---- TPanel

TPanel::TPanel(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    color_ = RGBColor(0xF0, 0xF0, 0xF0);
}

void TPanel::Paint(QPainter& p) {
    QRect r(0, 0, width_, height_);
    if (!transparent_) p.fillRect(r, ToQColor(color_));
    if (bevel_ != Bevel::None) {
        QColor light(255, 255, 255), dark(128, 128, 128);
        if (bevel_ == Bevel::Lowered) std::swap(light, dark);
        for (int i = 0; i < bevelWidth_; ++i) {
            p.setPen(light);
            p.drawLine(i, i, width_ - 1 - i, i);
            p.drawLine(i, i, i, height_ - 1 - i);
            p.setPen(dark);
            p.drawLine(i, height_ - 1 - i, width_ - 1 - i, height_ - 1 - i);
            p.drawLine(width_ - 1 - i, i, width_ - 1 - i, height_ - 1 - i);
        }
    }
    if (!caption_.IsEmpty()) {
        p.setFont(MakeQFont(font_));
        p.setPen(ToQColor(font_.Color));
        p.drawText(r, Qt::AlignCenter, caption_.ToQString());
    }
}

// ---- TLabel

TLabel::TLabel(TComponent* owner, TWinControl* parent) : TControl(owner, parent) {
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void TLabel::CaptionChanged() {
    if (autoSize_) fitText();
    Invalidate();
}

void TLabel::FontChanged() {
    if (autoSize_) fitText();
    Invalidate();
}

void TLabel::fitText() {
    QFontMetrics fm(MakeQFont(font_));
    int w = fm.horizontalAdvance(caption_.ToQString());
    int h = font_.Height + 2;
    SetBounds(left_, top_, w, h);
}

void TLabel::Paint(QPainter& p) {
    QRect r(0, 0, width_, height_);
    if (!transparent_) p.fillRect(r, ToQColor(color_));
    if (caption_.IsEmpty()) return;
    p.setFont(MakeQFont(font_));
    p.setPen(ToQColor(font_.Color));
    int flags = Qt::AlignTop | Qt::TextSingleLine;
    if (align_ == TAlignment::taCenter) flags |= Qt::AlignHCenter;
    else if (align_ == TAlignment::taRightJustify) flags |= Qt::AlignRight;
    else flags |= Qt::AlignLeft;
    p.drawText(r, flags, caption_.ToQString());
}

// ---- TShape

TShape::TShape(TComponent* owner, TWinControl* parent, Kind kind) : TControl(owner, parent), kind_(kind) {
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void TShape::Paint(QPainter& p) {
    if (kind_ == Kind::Line) {
        p.fillRect(QRect(0, 0, width_, height_), ToQColor(pen_));
        return;
    }
    QRectF r(0.5, 0.5, width_ - 1.0, height_ - 1.0);
    if (brushClear_) p.setBrush(Qt::NoBrush);
    else p.setBrush(ToQColor(brush_));
    if (penClear_) p.setPen(Qt::NoPen);
    else p.setPen(QPen(ToQColor(pen_), penWidth_));
    if (kind_ == Kind::RoundRect) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawRoundedRect(r, 6, 6);
    } else if (kind_ == Kind::Ellipse) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawEllipse(r);
    } else {
        p.drawRect(r);
    }
}

// ---- TBevel

TBevel::TBevel(TComponent* owner, TWinControl* parent) : TControl(owner, parent) {
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void TBevel::Paint(QPainter& p) {
    QColor light(255, 255, 255), dark(96, 96, 96);
    if (!raised_) std::swap(light, dark);
    p.setPen(light);
    p.drawLine(0, 0, width_ - 1, 0);
    p.drawLine(0, 0, 0, height_ - 1);
    p.setPen(dark);
    p.drawLine(0, height_ - 1, width_ - 1, height_ - 1);
    p.drawLine(width_ - 1, 0, width_ - 1, height_ - 1);
}

// ---- TGradBox

TGradBox::TGradBox(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {}

void TGradBox::Paint(QPainter& p) {
    QLinearGradient g(0, 0, 0, height_);
    g.setColorAt(0, ToQColor(top_));
    g.setColorAt(1, ToQColor(bottom_));
    p.fillRect(QRect(0, 0, width_, height_), g);
    if (lowered_) {
        p.setPen(QColor(96, 96, 96));
        p.drawLine(0, 0, width_ - 1, 0);
        p.drawLine(0, 0, 0, height_ - 1);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(0, height_ - 1, width_ - 1, height_ - 1);
        p.drawLine(width_ - 1, 0, width_ - 1, height_ - 1);
    }
    if (!caption_.IsEmpty()) {
        QFont f = MakeQFont(font_);
        p.setFont(f);
        int base = capY_ + QFontMetrics(f).ascent();
        if (shadowOn_) {
            p.setPen(ToQColor(shadow_));
            p.drawText(capX_ + 1, base + 1, caption_.ToQString());
        }
        p.setPen(ToQColor(font_.Color));
        p.drawText(capX_, base, caption_.ToQString());
    }
}

// ---- TSpeedButton

TSpeedButton::TSpeedButton(TComponent* owner, TWinControl* parent) : TControl(owner, parent) {
    setHandCursor(true);
}

void TSpeedButton::Paint(QPainter& p) {
    if (flat_ && caption_.IsEmpty()) return;
    QRect r(0, 0, width_, height_);
    if (!flat_) {
        p.fillRect(r, QColor(0xF0, 0xF0, 0xF0));
        p.setPen(QColor(160, 160, 160));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (!caption_.IsEmpty()) {
        p.setFont(MakeQFont(font_));
        p.setPen(ToQColor(font_.Color));
        QString text = caption_.ToQString();
        text.replace(QStringLiteral("&"), QString());
        p.drawText(r, Qt::AlignCenter, text);
    }
}
