// The widget of a control drawn by the program: it passes its paint and
// mouse events (and, where a control asks, pointer, wheel, show and close
// events) on to the control. Only platform sources include this header.
#pragma once

#include <QRegion>
#include <QWidget>

#include <functional>

class TControl;

class BridgeWidget : public QWidget {
public:
    // Which mouse presses and releases reach the control.
    enum class Mouse {
        None,     // none: the widget's own handling
        LeftOnly, // left button only, without the keys held
        Buttons,  // every button, without the keys held
        Full      // every button, with the keys and buttons held
    };

    BridgeWidget(TControl* control, QWidget* parent, Mouse mouse = Mouse::Full);
    // The control is going: no event reaches it any more.
    void Detach() { control_ = nullptr; }
    // The area being painted, while the control paints; empty otherwise.
    const QRegion& Exposed() const { return exposed_; }

    // Optional hooks of the control.
    std::function<void()> OnEnter, OnLeave;
    std::function<void(int steps)> OnWheel; // whole notches, negative away from the user
    std::function<void()> OnShow;           // shown by the program, not by the window system
    std::function<bool()> OnClose;          // false keeps the window open

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    TControl* control_;
    QRegion exposed_;
    Mouse mouse_;
    int wheelAngle_ = 0; // eighths of a degree not yet a whole notch
};
