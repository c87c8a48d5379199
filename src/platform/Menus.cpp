#include "Menus.h"
#include "ErrorDialog.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

TMenuItem::TMenuItem(TComponent* owner, const AnsiString& caption) : TComponent(owner), caption_(caption) {
    action_ = new QAction(nullptr);
    showCaption();
    QObject::connect(action_.data(), &QAction::triggered, [this](bool) {
        // The item's check follows the program, not the menu.
        action_->setChecked(checked_);
        RunHandler([this] { Click(); });
    });
}

TMenuItem::~TMenuItem() {
    delete sub_.data();
    delete action_.data();
}

void TMenuItem::setCaption(const AnsiString& c) {
    caption_ = c;
    showCaption();
}

// A separator is a line only: the menu styles draw a separator's text beside it.
void TMenuItem::showCaption() {
    action_->setSeparator(IsSeparator());
    action_->setText(IsSeparator() ? QString() : caption_.ToQString());
}

void TMenuItem::setChecked(bool c) {
    checked_ = c;
    action_->setCheckable(c || action_->isCheckable());
    action_->setChecked(c);
}

void TMenuItem::setEnabled(bool e) {
    enabled_ = e;
    action_->setEnabled(e);
}

QMenu* TMenuItem::SubMenu() {
    if (!sub_) {
        sub_ = new QMenu();
        action_->setMenu(sub_);
    }
    return sub_;
}

void TMenuItem::Add(TMenuItem* item) {
    items_.push_back(item);
    SubMenu()->addAction(item->Action());
}

void TMenuItem::Click() { Fire(OnClick, this); }

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), menu_(new QMenu()) {}

TPopupMenu::~TPopupMenu() { delete menu_.data(); }

void TPopupMenu::Add(TMenuItem* item) {
    items_.push_back(item);
    menu_->addAction(item->Action());
}

void TPopupMenu::Popup(int x, int y) { menu_->popup(QPoint(x, y)); }

TPoint GetCursorPos() {
    QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}
