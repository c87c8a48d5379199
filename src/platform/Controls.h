// Visual controls: a TControl wraps one QWidget and keeps its own geometry,
// visibility setting, colour, font, caption, hint and events.
#pragma once

#include "Classes.h"
#include "Graphics.h"

#include <memory>

class QFont;
class QPainter;
class QPoint;
class QWidget;
class TWinControl;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using TShiftState = unsigned; // bit set of keys and buttons held
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

// The largest width or height a control can take (the widgets' limit).
inline constexpr int MaxControlSize = (1 << 24) - 1;

class TControl : public TComponent {
public:
    // The widget is made by the subclass, or a plain painted widget when null.
    TControl(TComponent* owner, TWinControl* parent, QWidget* widget = nullptr);
    ~TControl() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int v) { SetBounds(v, top_, width_, height_); }
    void setTop(int v) { SetBounds(left_, v, width_, height_); }
    void setWidth(int v) { SetBounds(left_, top_, v, height_); }
    void setHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int l, int t, int w, int h);

    // The control's own setting, not whether it is on screen.
    bool Visible() const { return visible_; }
    void setVisible(bool v);
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }

    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);

    TColor Color() const { return color_; }
    void setColor(TColor c);
    const TFont& Font() const { return font_; }
    void setFont(const TFont& f);
    void setFontColor(TColor c);
    TColor FontColor() const { return font_.Color; }

    const AnsiString& Caption() const { return caption_; }
    void setCaption(const AnsiString& c);

    const AnsiString& Hint() const { return hint_; }
    void setHint(const AnsiString& h);
    bool ShowHint() const { return showHint_; }
    void setShowHint(bool s);
    void setHandCursor(bool hand);

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;

    TWinControl* Parent() const { return parent_; }
    QWidget* Widget() const;
    // Repaints at once, without handling other messages.
    void Repaint();
    // Schedules a repaint of the control.
    void Invalidate();
    void BringToFront();
    // Simulates a click from code (as the framework's Click method).
    virtual void Click();

    // Called by the painted widget.
    virtual void Paint(QPainter& p);
    virtual void MousePress(TMouseButton b, TShiftState s, int x, int y);
    virtual void MouseRelease(TMouseButton b, TShiftState s, int x, int y, bool inside);

protected:
    virtual void CaptionChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void ColorChanged() { Invalidate(); }
    void updateToolTip();
    // The control paints every pixel of its rectangle: what lies behind it is
    // not painted.
    void setOpaque(bool opaque);

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clWhite;
    TFont font_;
    AnsiString caption_;
    AnsiString hint_;
    bool showHint_ = false;
    bool pressed_ = false;

private:
    struct Impl; // the widget, which Qt may delete before the control
    std::unique_ptr<Impl> impl_;
};

// A control that holds other controls.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    // Where children's widgets are parented (a scroll box gives its viewport content).
    virtual QWidget* ChildHost() const { return Widget(); }
};

// Plain panel: background colour, optional centred caption and edge.
class TPanel : public TWinControl {
public:
    TPanel(TComponent* owner, TWinControl* parent);
    enum class Bevel { None, Raised, Lowered };
    void setBevelOuter(Bevel b) {
        bevel_ = b;
        Invalidate();
    }
    void setBevelWidth(int w) {
        bevelWidth_ = w;
        Invalidate();
    }
    void setParentBackground(bool transparent) {
        transparent_ = transparent;
        setOpaque(!transparent);
        Invalidate();
    }
    void Paint(QPainter& p) override;

private:
    Bevel bevel_ = Bevel::None;
    int bevelWidth_ = 1;
    bool transparent_ = false;
};

// Text label: painted text with font, colour, alignment, optional background.
// The text stands on the forms' baseline (TextAscent). With AutoSize the label
// takes the size of its text; a label of fixed size keeps all of its text
// inside: text taller than the label is drawn a size smaller, text wider than
// it is narrowed, and the baseline moves up as far as descenders need.
class TLabel : public TControl {
public:
    TLabel(TComponent* owner, TWinControl* parent);
    void setAlignment(TAlignment a) {
        align_ = a;
        layoutValid_ = false;
        Invalidate();
    }
    void setTransparent(bool t) {
        transparent_ = t;
        setOpaque(!t);
        Invalidate();
    }
    bool Transparent() const { return transparent_; }
    // AutoSize: the label takes the size of its text when its caption changes.
    void setAutoSize(bool a) {
        autoSize_ = a;
        layoutValid_ = false;
        if (a) fitText();
    }
    void SetBounds(int l, int t, int w, int h) override;
    void Paint(QPainter& p) override;
    // How the caption is drawn: the font, and the left end of the baseline in
    // the label's coordinates.
    QFont TextFont();
    QPoint TextOrigin();

protected:
    void CaptionChanged() override;
    void FontChanged() override;

private:
    struct Layout; // font, baseline and left edge of the text as painted
    const Layout& layout();
    void fitText();
    TAlignment align_ = TAlignment::taLeftJustify;
    bool transparent_ = true;
    bool autoSize_ = true;
    bool layoutValid_ = false;
    std::shared_ptr<Layout> layout_;
};

// Shape: rectangle, rounded rectangle, ellipse or a horizontal line.
class TShape : public TControl {
public:
    enum class Kind { Rectangle, RoundRect, Ellipse, Line };
    TShape(TComponent* owner, TWinControl* parent, Kind kind = Kind::Rectangle);
    void setBrushColor(TColor c) {
        brush_ = c;
        brushClear_ = false;
        Invalidate();
    }
    TColor BrushColor() const { return brush_; }
    void setBrushClear(bool clear) {
        brushClear_ = clear;
        Invalidate();
    }
    void setPenColor(TColor c) {
        pen_ = c;
        Invalidate();
    }
    TColor PenColor() const { return pen_; }
    void setPenWidth(int w) {
        penWidth_ = w;
        Invalidate();
    }
    void setPenClear(bool clear) {
        penClear_ = clear;
        Invalidate();
    }
    void Paint(QPainter& p) override;

private:
    Kind kind_;
    TColor brush_ = clWhite;
    TColor pen_ = clBlack;
    int penWidth_ = 1;
    bool brushClear_ = false;
    bool penClear_ = false;
};

// Bevel frame, raised or lowered.
class TBevel : public TControl {
public:
    TBevel(TComponent* owner, TWinControl* parent);
    void setRaised(bool r) {
        raised_ = r;
        Invalidate();
    }
    void Paint(QPainter& p) override;

private:
    bool raised_ = true;
};

// Gradient caption box: a vertical gradient from the top colour to the
// bottom colour, with a caption and a shadow.
class TGradBox : public TWinControl {
public:
    TGradBox(TComponent* owner, TWinControl* parent);
    void setTopColor(TColor c) {
        top_ = c;
        Invalidate();
    }
    TColor TopColor() const { return top_; }
    void setBottomColor(TColor c) {
        bottom_ = c;
        Invalidate();
    }
    TColor BottomColor() const { return bottom_; }
    void setCaptionPos(int x, int y) {
        capX_ = x;
        capY_ = y;
        Invalidate();
    }
    void setShadowColor(TColor c) {
        shadow_ = c;
        shadowOn_ = true;
        Invalidate();
    }
    void setLowered(bool l) {
        lowered_ = l;
        Invalidate();
    }
    void Paint(QPainter& p) override;

protected:
    void CaptionChanged() override;
    void FontChanged() override;

private:
    struct Text; // the caption's font, string and pixels, made once per caption and font
    const Text& text();
    std::shared_ptr<Text> text_;
    TColor top_ = clBlue;
    TColor bottom_ = clBlack;
    TColor shadow_ = clBlack;
    bool shadowOn_ = false;
    bool lowered_ = false;
    int capX_ = 8, capY_ = 8;
};

// A button the user never sees: the program calls its OnClick.
class TButton : public TComponent {
public:
    explicit TButton(TComponent* owner) : TComponent(owner) {}
    AnsiString Caption;
    TNotifyEvent OnClick;
    void Click() { Fire(OnClick, this); }
};

// Flat speed button without caption: a click area with a hand cursor and a hint.
class TSpeedButton : public TControl {
public:
    TSpeedButton(TComponent* owner, TWinControl* parent);
    void setFlat(bool f) {
        flat_ = f;
        Invalidate();
    }
    void Paint(QPainter& p) override;

private:
    bool flat_ = true;
};
