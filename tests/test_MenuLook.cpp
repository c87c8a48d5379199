// How the main window's menus look to the user.
#include "MainWindow1.h"
#include "Menus.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <string>

namespace {

// Every item of a menu and its submenus: a "-" item is a bare separator line,
// any other item shows its caption.
void ExpectSeparatorsWithoutText(QMenu* menu, const std::vector<TMenuItem*>& items, int& separators) {
    // The menu's actions must match its items one for one and in the same order. A count mismatch
    // ends this call through ASSERT_EQ before the loop below indexes both lists.
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        TMenuItem* item = items[i];
        QAction* a = actions[static_cast<qsizetype>(i)];
        SCOPED_TRACE(item->Caption().ToUtf8());
        // Only a caption of exactly "-" counts as a separator. The running total in separators is
        // shared by every menu and submenu this walk visits, so the caller gets one sum.
        if (item->Caption() == "-") {
            ++separators;
            EXPECT_TRUE(a->isSeparator());
            EXPECT_TRUE(a->text().isEmpty());
        } else {
            EXPECT_FALSE(a->isSeparator());
            EXPECT_EQ(a->text(), item->Caption().ToQString());
        }
        // Any item with children is walked the same way, with its items collected in order, so
        // separators inside nested submenus are checked and counted too.
        if (item->Count() > 0) {
            std::vector<TMenuItem*> sub;
            for (int k = 0; k < item->Count(); ++k) sub.push_back(item->Items(k));
            ExpectSeparatorsWithoutText(item->SubMenu(), sub, separators);
        }
    }
}

TEST(MenuLook, SeparatorsOfTheStationSoundAndPhotoMenusAreLinesOnly) {
    TApplication app;
    TMainForm1* form = nullptr;
    app.CreateForm(form);
    int separators = 0;
    // All three popup menus add to one shared count, so the expected total of four covers all of
    // them together.
    for (TPopupMenu* m : {form->PopupMenu1, form->PopupMenu3, form->PopupMenu2}) {
        std::vector<TMenuItem*> items;
        for (int i = 0; i < m->Count(); ++i) items.push_back(m->Items(i));
        ExpectSeparatorsWithoutText(m->Menu(), items, separators);
    }
    EXPECT_EQ(separators, 4); // SN_01, S03, P03, P05
}

TEST(MenuLook, ACaptionChangedToOrFromADashChangesTheSeparator) {
    TPopupMenu menu(nullptr);
    auto* item = menu.Create<TMenuItem>(AnsiString("A"));
    menu.Add(item);
    // The caption changes after the item is already in the menu. The same action must then become
    // a bare line, and turn back into a captioned item when the caption leaves "-".
    item->setCaption("-");
    EXPECT_TRUE(item->Action()->isSeparator());
    EXPECT_TRUE(item->Action()->text().isEmpty());
    item->setCaption("B");
    EXPECT_FALSE(item->Action()->isSeparator());
    EXPECT_EQ(item->Action()->text().toStdString(), "B");
}

} // namespace
