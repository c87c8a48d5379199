// What the window system's events do to the controls drawn by the program:
// which clicks reach a plain control, a fade button and a form, the pointer
// over a fade button, and a form that refuses to close.
#include "FadeButton.h"
#include "Forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct Press {
    TMouseButton button;
    TShiftState shift;
    bool operator==(const Press&) const = default;
};

// Presses the right button with Shift held, then the left one with Ctrl held,
// on the control's widget; returns the presses that reached the control.
std::vector<Press> PressesHeard(TControl& c) {
    std::vector<Press> heard;
    c.OnMouseDown = [&heard](TObject*, TMouseButton b, TShiftState s, int, int) { heard.push_back({b, s}); };
    const QPointF at(3, 4);
    for (auto [b, keys] :
         {std::pair{Qt::RightButton, Qt::ShiftModifier}, std::pair{Qt::LeftButton, Qt::ControlModifier}}) {
        QMouseEvent e(QEvent::MouseButtonPress, at, c.Widget()->mapToGlobal(at), b, b, keys);
        QCoreApplication::sendEvent(c.Widget(), &e);
    }
    c.OnMouseDown = nullptr;
    return heard;
}

TEST(BridgeWidget, APlainControlHearsEveryButtonWithTheKeysHeld) {
    TPanel host(nullptr, nullptr);
    TPanel panel(nullptr, &host);
    // Shift with the right button held, Ctrl with the left one.
    const std::vector<Press> expected{{TMouseButton::mbRight, 1u | 16u}, {TMouseButton::mbLeft, 4u | 8u}};
    EXPECT_TRUE(PressesHeard(panel) == expected);
}

TEST(BridgeWidget, AFadeButtonHearsTheLeftButtonOnlyAndTurnsHotUnderThePointer) {
    TPanel host(nullptr, nullptr);
    TPCVFadeButton button(nullptr, &host);
    EXPECT_TRUE(PressesHeard(button) == (std::vector<Press>{{TMouseButton::mbLeft, 0u}}));

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(button.Widget(), &enter);
    EXPECT_TRUE(button.Hot());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button.Widget(), &leave);
    EXPECT_FALSE(button.Hot());
}

TEST(BridgeWidget, AFormHearsNoClicksAndStaysOpenWhenItsCloseHandlerSaysSo) {
    TForm form(nullptr);
    EXPECT_TRUE(PressesHeard(form).empty());

    TCloseAction answer = TCloseAction::caNone;
    form.OnClose = [&answer](TObject*, TCloseAction& a) { a = answer; };
    QCloseEvent refused;
    QCoreApplication::sendEvent(form.Widget(), &refused);
    EXPECT_FALSE(refused.isAccepted());
    answer = TCloseAction::caHide;
    QCloseEvent closed;
    QCoreApplication::sendEvent(form.Widget(), &closed);
    EXPECT_TRUE(closed.isAccepted());
}

} // namespace
