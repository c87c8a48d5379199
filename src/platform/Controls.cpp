/*
 * TControl ties each control to one QWidget: either a widget the subclass gives, or a BridgeWidget
 * made under the parent's child host. Geometry, visibility and stacking are passed to that widget,
 * and plain moves are deferred through FrameFlush. The painted controls below draw in Paint from
 * their own fields. TLabel and TGradBox cache their text measurements and drop the cache when the
 * caption, the font or (for labels) the size or alignment changes.
 */
#include "Controls.h"
#include "BridgeWidget.h"
#include "ErrorDialog.h"
#include "FrameFlush.h"
#include "TextInk.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

// The header's limit must equal Qt's own widget size limit, or this fails to compile.
static_assert(MaxControlSize == QWIDGETSIZE_MAX);

struct TControl::Impl {
    // A QPointer turns null if Qt deletes the widget first, which is why every method checks it
    // before use.
    QPointer<QWidget> widget;
};

TControl::TControl(TComponent* owner, TWinControl* parent, QWidget* widget)
    : TComponent(owner), parent_(parent), impl_(std::make_unique<Impl>()) {
    QWidget* host = parent ? parent->ChildHost() : nullptr;
    // Without a parent, the bridge widget has no host and becomes a top-level window.
    impl_->widget = widget ? widget : new BridgeWidget(this, host);
    // A supplied widget is moved under the host only when it has a different parent.
    if (widget && host && widget->parentWidget() != host) widget->setParent(host);
    impl_->widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Only hosted widgets are shown here; a top-level widget stays hidden until setVisible.
    if (host) impl_->widget->show();
}

TControl::~TControl() {
    // Owned components go first, while this widget still exists as their host.
    DestroyComponents();
    if (auto* bw = dynamic_cast<BridgeWidget*>(impl_->widget.data())) bw->Detach();
    FrameFlush::Forget(impl_->widget);
    // If Qt already deleted the widget, the QPointer is null and this delete does nothing.
    delete impl_->widget.data();
}

QWidget* TControl::Widget() const { return impl_->widget; }

void TControl::SetBounds(int l, int t, int w, int h) {
    // Unchanged bounds return before any widget or FrameFlush work.
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    bool moved = l != left_ || t != top_;
    bool sized = w != width_ || h != height_;
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    if (!impl_->widget) return;
    if (impl_->widget->isWindow()) {
        if (sized) impl_->widget->resize(w, h);
        if (moved) impl_->widget->move(l, t);
    } else if (!sized) {
        // Only the place changed: the widget moves with the next frame.
        FrameFlush::Move(impl_->widget, l, t);
    } else {
        // A size change drops any pending deferred move and sets the geometry at once. Negative
        // sizes reach the widget as 0, while width_ and height_ keep the value given.
        FrameFlush::Forget(impl_->widget);
        impl_->widget->setGeometry(l, t, w < 0 ? 0 : w, h < 0 ? 0 : h);
    }
}

void TControl::setVisible(bool v) {
    visible_ = v;
    if (!impl_->widget) return;
    // Pending moves are applied first, so a widget that appears is already in its place.
    FrameFlush::Apply(impl_->widget);
    // This is read before setVisible, because setVisible changes isHidden.
    const bool appears = v && impl_->widget->isHidden();
    impl_->widget->setVisible(v);
    if (appears) FrameFlush::Shown(impl_->widget);
}

void TControl::setEnabled(bool e) {
    enabled_ = e;
    if (impl_->widget) impl_->widget->setEnabled(e);
}

void TControl::setColor(TColor c) {
    // Setting the same colour again is ignored, whereas setFont always calls FontChanged.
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
    // With ShowHint off, the tooltip is cleared but hint_ keeps its text.
    if (impl_->widget) impl_->widget->setToolTip(showHint_ ? hint_.ToQString() : QString());
}

void TControl::setHandCursor(bool hand) {
    if (impl_->widget) impl_->widget->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TControl::Repaint() {
    // Every deferred move is applied before the synchronous repaint, so the control paints where
    // it will be seen.
    FrameFlush::ApplyAll();
    if (impl_->widget) impl_->widget->repaint();
}

void TControl::Invalidate() {
    if (impl_->widget) impl_->widget->update();
}

void TControl::BringToFront() {
    if (!impl_->widget) return;
    FrameFlush::Apply(impl_->widget);
    impl_->widget->raise();
}

void TControl::setOpaque(bool opaque) {
    if (impl_->widget) impl_->widget->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void TControl::Click() { Fire(OnClick, this); }

void TControl::Paint(QPainter&) {}

void TControl::MousePress(TMouseButton b, TShiftState s, int x, int y) {
    // Only a left press arms a click, but OnMouseDown fires for every button.
    if (b == TMouseButton::mbLeft) pressed_ = true;
    if (OnMouseDown) RunHandler([&] { OnMouseDown(this, b, s, x, y); });
}

void TControl::MouseRelease(TMouseButton b, TShiftState, int, int, bool inside) {
    if (b != TMouseButton::mbLeft) return;
    bool wasPressed = pressed_;
    pressed_ = false;
    // A click needs a left press on this control, a release inside it, the control enabled and an
    // OnClick set. Any left release disarms it.
    if (wasPressed && inside && enabled_ && OnClick) RunHandler([&] { Click(); });
}

// ---- TPanel

TPanel::TPanel(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    color_ = RGBColor(0xF0, 0xF0, 0xF0);
    // A panel fills its whole rectangle, so Qt need not paint what lies behind it.
    setOpaque(true);
}

void TPanel::Paint(QPainter& p) {
    QRect r(0, 0, width_, height_);
    if (!transparent_) p.fillRect(r, ToQColor(color_));
    if (bevel_ != Bevel::None) {
        QColor light(255, 255, 255), dark(128, 128, 128);
        // Lowered swaps the colours, so the top and left edges turn dark.
        if (bevel_ == Bevel::Lowered) std::swap(light, dark);
        // Each pass draws a one-pixel frame inset by i, giving bevelWidth_ nested frames.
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

struct TLabel::Layout {
    QString text;
    QFont font;
    int x = 0; // left end of the text's advance
    int baseline = 0;
    QRect ink; // the text's pixels, relative to (x, baseline)
};

TLabel::TLabel(TComponent* owner, TWinControl* parent) : TControl(owner, parent) {
    // Labels let mouse events through to whatever lies beneath them.
    Widget()->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void TLabel::SetBounds(int l, int t, int w, int h) {
    // The shrinking, stretching and placing depend on the size, so only a size change invalidates
    // the layout; a move keeps it.
    if (w != width_ || h != height_) layoutValid_ = false;
    TControl::SetBounds(l, t, w, h);
}

void TLabel::CaptionChanged() {
    layoutValid_ = false;
    if (autoSize_) fitText();
    Invalidate();
}

void TLabel::FontChanged() {
    layoutValid_ = false;
    if (autoSize_) fitText();
    Invalidate();
}

const TLabel::Layout& TLabel::layout() {
    // The cached layout is reused until a caption, font, size, alignment or AutoSize change marks
    // it invalid.
    if (layoutValid_ && layout_) return *layout_;
    if (!layout_) layout_ = std::make_shared<Layout>();
    Layout& l = *layout_;
    l.text = caption_.ToQString();
    l.font = MakeQFont(font_);
    int size = l.font.pixelSize();
    QFontMetrics fm(l.font);
    l.ink = InkRect(l.font, l.text);
    if (!autoSize_ && !l.text.isEmpty()) {
        // The pixel size drops one step at a time until the ink fits the height or the size
        // reaches 1. size keeps pace, so TextAscent below uses the final size.
        while (l.ink.height() > height_ && size > 1) {
            l.font.setPixelSize(--size);
            fm = QFontMetrics(l.font);
            l.ink = InkRect(l.font, l.text);
        }
        for (int stretch = 100; l.ink.width() > width_ && stretch > 50;) {
            // Each step guesses the stretch in proportion and takes at least one step. For
            // example, width 80 and ink 100 go from 100 to 80. The stretch never goes below 50.
            stretch = std::max(50, std::min(stretch - 1, stretch * width_ / l.ink.width()));
            l.font.setStretch(stretch);
            fm = QFontMetrics(l.font);
            l.ink = InkRect(l.font, l.text);
        }
    }
    l.baseline = TextAscent(size);
    // The baseline moves down when the ink would rise above the top edge.
    if (l.baseline + l.ink.top() < 0) l.baseline = -l.ink.top();
    const int advance = fm.horizontalAdvance(l.text);
    if (autoSize_) {
        // With AutoSize, the text shifts right only when its ink starts left of the origin.
        l.x = std::max(0, -l.ink.left());
    } else {
        // The baseline rises so the lowest ink row lands on height−1, but never so high that the
        // top ink is cut.
        if (l.baseline + l.ink.bottom() >= height_) l.baseline = std::max(-l.ink.top(), height_ - 1 - l.ink.bottom());
        if (align_ == TAlignment::taCenter) l.x = (width_ - advance) / 2;
        else if (align_ == TAlignment::taRightJustify) l.x = width_ - advance;
        else l.x = 0;
        // The ink is kept inside on the right and then on the left, so the left edge wins when the
        // text is wider than the label.
        if (l.x + l.ink.right() >= width_) l.x = width_ - 1 - l.ink.right();
        if (l.x + l.ink.left() < 0) l.x = -l.ink.left();
    }
    layoutValid_ = true;
    return l;
}

void TLabel::fitText() {
    layoutValid_ = false;
    const Layout& l = layout();
    // The width covers both the advance and the ink, whichever reaches further; an empty caption
    // gives width 0.
    const int w =
        l.text.isEmpty() ? 0 : std::max(l.x + QFontMetrics(l.font).horizontalAdvance(l.text), l.x + l.ink.right() + 1);
    // The height is never less than font_.Height, even for an empty caption.
    const int h = std::max(font_.Height, l.text.isEmpty() ? 0 : l.baseline + l.ink.bottom() + 1);
    SetBounds(left_, top_, w, h);
    // With AutoSize, the layout does not depend on the size, so it stays valid even though
    // SetBounds just marked it invalid.
    layoutValid_ = true; // the size came from this layout
}

QFont TLabel::TextFont() { return layout().font; }

QPoint TLabel::TextOrigin() {
    const Layout& l = layout();
    return QPoint(l.x, l.baseline);
}

void TLabel::Paint(QPainter& p) {
    QRect r(0, 0, width_, height_);
    if (!transparent_) p.fillRect(r, ToQColor(color_));
    if (caption_.IsEmpty()) return;
    const Layout& l = layout();
    p.setFont(l.font);
    p.setPen(ToQColor(font_.Color));
    p.drawText(l.x, l.baseline, l.text);
}

// ---- TShape

TShape::TShape(TComponent* owner, TWinControl* parent, Kind kind) : TControl(owner, parent), kind_(kind) {
    Widget()->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // Only a line fills its whole rectangle, so only a line is opaque.
    setOpaque(kind == Kind::Line);
}

void TShape::Paint(QPainter& p) {
    if (kind_ == Kind::Line) {
        p.fillRect(QRect(0, 0, width_, height_), ToQColor(pen_));
        return;
    }
    // The half-pixel inset puts one-pixel pen lines on pixel centres inside the bounds.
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
    Widget()->setAttribute(Qt::WA_TransparentForMouseEvents, true);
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

TGradBox::TGradBox(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) { setOpaque(true); }

struct TGradBox::Text {
    QFont font;
    QString text;
    int ascent = 0;
    QRect ink; // relative to the start of the baseline
};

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
        const Text& t = text();
        // capY_ is the top of the text; the baseline lies one ascent below it.
        const int base = capY_ + t.ascent;
        // A repaint of a strip away from the caption leaves its pixels as
        // they are: the text is neither laid out nor drawn.
        if (auto* bw = dynamic_cast<BridgeWidget*>(Widget()); bw && !bw->Exposed().isEmpty()) {
            QRect ink = t.ink.translated(capX_, base);
            // The shadow adds a copy of the ink one pixel down and right, to the area that is
            // tested.
            if (shadowOn_) ink |= ink.translated(1, 1);
            if (!bw->Exposed().intersects(ink)) return;
        }
        p.setFont(t.font);
        if (shadowOn_) {
            p.setPen(ToQColor(shadow_));
            p.drawText(capX_ + 1, base + 1, t.text);
        }
        p.setPen(ToQColor(font_.Color));
        p.drawText(capX_, base, t.text);
    }
}

const TGradBox::Text& TGradBox::text() {
    // The text is built on first use and kept until a caption or font change resets it. Colours
    // are read at paint time, so they never need a rebuild.
    if (!text_) {
        auto t = std::make_shared<Text>();
        t->font = MakeQFont(font_);
        t->text = caption_.ToQString();
        t->ascent = TextAscent(t->font.pixelSize());
        t->ink = InkRect(t->font, t->text);
        text_ = std::move(t);
    }
    return *text_;
}

void TGradBox::CaptionChanged() {
    text_.reset();
    Invalidate();
}

void TGradBox::FontChanged() {
    text_.reset();
    Invalidate();
}

// ---- TSpeedButton

TSpeedButton::TSpeedButton(TComponent* owner, TWinControl* parent) : TControl(owner, parent) { setHandCursor(true); }

void TSpeedButton::Paint(QPainter& p) {
    // A flat button without a caption draws nothing and is only a click area.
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
        // Every & is removed from the text before it is drawn.
        text.replace(QStringLiteral("&"), QString());
        p.drawText(r, Qt::AlignCenter, text);
    }
}
