// Popup menus and their items, on QMenu / QAction.
#pragma once

#include "Classes.h"

#include <QPointer>
#include <vector>

#include <QAction>
#include <QMenu>

class TMenuItem : public TComponent {
public:
    // A caption of "-" makes a separator.
    TMenuItem(TComponent* owner, const AnsiString& caption);
    ~TMenuItem() override;

    const AnsiString& Caption() const { return caption_; }
    void setCaption(const AnsiString& c);
    bool Checked() const { return checked_; }
    void setChecked(bool c);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool IsSeparator() const { return caption_ == "-"; }

    // Appends a sub-item; this item then opens a submenu.
    void Add(TMenuItem* item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int i) const { return items_[static_cast<size_t>(i)]; }

    TNotifyEvent OnClick;
    // As the framework's Click: runs OnClick (a disabled item cannot be clicked by the user).
    void Click();

    QAction* Action() const { return action_; }
    QMenu* SubMenu();

private:
    void showCaption();

    AnsiString caption_;
    bool checked_ = false;
    bool enabled_ = true;
    QPointer<QAction> action_;
    QPointer<QMenu> sub_;
    std::vector<TMenuItem*> items_;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;
    void Add(TMenuItem* item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int i) const { return items_[static_cast<size_t>(i)]; }
    // Pops the menu up at a screen position; returns at once.
    void Popup(int x, int y);
    QMenu* Menu() const { return menu_; }

private:
    QPointer<QMenu> menu_;
    std::vector<TMenuItem*> items_;
};

// The pointer's position in screen coordinates.
struct TPoint { int x = 0, y = 0; };
TPoint GetCursorPos();
