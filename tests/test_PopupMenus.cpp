// The menus that pop up at the pointer: the sound menu under the SOUND button
// of the bottom bar, the station menu under the station name of the sign.
#include "ViewFixture.h"

#include "FadeButton.h"
#include "Menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace {

class PopupMenusTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Start();
        f->OnShow = nullptr; // the window only needs to be on the screen
        f->Widget()->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        for (TPopupMenu* m : {f->PopupMenu1, f->PopupMenu2, f->PopupMenu3}) m->Menu()->close();
        QCoreApplication::processEvents();
        ViewTest::TearDown();
    }
    // A left click in the middle of the control, the pointer resting there.
    static void ClickOn(TControl* c) {
        QWidget* w = c->Widget();
        const QPointF at(w->width() / 2, w->height() / 2);
        QCursor::setPos(w->mapToGlobal(at.toPoint()));
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, at, w->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        }
        QCoreApplication::processEvents();
    }
    static std::vector<std::string> Captions(TPopupMenu* m) {
        std::vector<std::string> out;
        for (QAction* a : m->Menu()->actions()) out.push_back(a->text().toStdString());
        return out;
    }
};

TEST_F(PopupMenusTest, TheSoundButtonAndTheStationNameOpenTheirMenusAtThePointer) {
    struct Case {
        const char* what;
        TControl* control;
        TPopupMenu* menu;
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {"SOUND",
         f->FadeButton1,
         f->PopupMenu3,
         {"[発着音]を鳴らす", "[ホームアナウンス]を流す", "", "日本語[Japanese]", "英語[English]"}},
        {"station name",
         f->Info00_15,
         f->PopupMenu1,
         {"[路線図] から選択する", "", f->SN_A->Caption().ToUtf8(), f->SN_H->Caption().ToUtf8(),
          f->SN_N->Caption().ToUtf8()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPopupMenu* menu = c.menu;
        ClickOn(c.control);
        QMenu* shown = menu->Menu();
        ASSERT_TRUE(shown->isVisible());
        EXPECT_EQ(Captions(menu), c.captions);
        // At the pointer, kept on the screen.
        const QRect screen = shown->screen()->geometry();
        const QPoint at(std::min(QCursor::pos().x(), screen.right() + 1 - shown->width()),
                        std::min(QCursor::pos().y(), screen.bottom() + 1 - shown->height()));
        EXPECT_LE((shown->pos() - at).manhattanLength(), 2);
        for (TPopupMenu* other : {f->PopupMenu1, f->PopupMenu2, f->PopupMenu3}) {
            if (other != menu) { EXPECT_FALSE(other->Menu()->isVisible()); }
        }
        shown->close();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(loads.empty());
}

} // namespace
