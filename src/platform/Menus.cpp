/*
 * Wraps QAction and QMenu in TMenuItem and TPopupMenu. Each item keeps its caption, checked and
 * enabled state itself and mirrors them onto its action; the action is made in the constructor and
 * a submenu QMenu only on first need. Menus add only the items' actions, item lists hold plain
 * pointers, and Add order is the display order.
 */
#include "Menus.h"
#include "ErrorDialog.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>

struct TMenuItem::Impl {
    QPointer<QAction> action;
    QPointer<QMenu> sub;
};

struct TPopupMenu::Impl {
    QPointer<QMenu> menu;
};

TMenuItem::TMenuItem(TComponent* owner, const AnsiString& caption)
    : TComponent(owner), caption_(caption), impl_(std::make_unique<Impl>()) {
    impl_->action = new QAction(nullptr);
    showCaption();
    // Qt toggles a checkable action before this signal, so the handler restores checked_ and then
    // runs Click through RunHandler.
    QObject::connect(impl_->action.data(), &QAction::triggered, [this](bool) {
        // The item's check follows the program, not the menu.
        impl_->action->setChecked(checked_);
        RunHandler([this] { Click(); });
    });
}

TMenuItem::~TMenuItem() {
    // data() is null for an already deleted object and deleting null does nothing; the submenu
    // goes before the action that points at it.
    delete impl_->sub.data();
    delete impl_->action.data();
}

QAction* TMenuItem::Action() const { return impl_->action; }

void TMenuItem::setCaption(const AnsiString& c) {
    caption_ = c;
    showCaption();
}

// A separator is a line only: the menu styles draw a separator's text beside it.
void TMenuItem::showCaption() {
    impl_->action->setSeparator(IsSeparator());
    impl_->action->setText(IsSeparator() ? QString() : caption_.ToQString());
}

void TMenuItem::setChecked(bool c) {
    checked_ = c;
    // Once checkable an action stays so: setChecked(true) then setChecked(false) leaves it
    // checkable and unchecked.
    impl_->action->setCheckable(c || impl_->action->isCheckable());
    impl_->action->setChecked(c);
}

void TMenuItem::setEnabled(bool e) {
    enabled_ = e;
    impl_->action->setEnabled(e);
}

QMenu* TMenuItem::SubMenu() {
    if (!impl_->sub) {
        // Made without a parent; the destructor deletes it.
        impl_->sub = new QMenu();
        impl_->action->setMenu(impl_->sub);
    }
    return impl_->sub;
}

void TMenuItem::Add(TMenuItem* item) {
    items_.push_back(item);
    // Creates the submenu on the first sub-item.
    SubMenu()->addAction(item->Action());
}

void TMenuItem::Click() { Fire(OnClick, this); }

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), impl_(std::make_unique<Impl>()) {
    impl_->menu = new QMenu();
}

TPopupMenu::~TPopupMenu() { delete impl_->menu.data(); }

QMenu* TPopupMenu::Menu() const { return impl_->menu; }

void TPopupMenu::Add(TMenuItem* item) {
    items_.push_back(item);
    impl_->menu->addAction(item->Action());
}

// Screen coordinates, as GetCursorPos returns them.
void TPopupMenu::Popup(int x, int y) { impl_->menu->popup(QPoint(x, y)); }

TPoint GetCursorPos() {
    QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}
