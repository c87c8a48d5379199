// Popup menus and their items, on QMenu / QAction.
#pragma once

#include "Classes.h"

#include <memory>
#include <vector>

class QAction;
class QMenu;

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

    QAction* Action() const;
    QMenu* SubMenu();

private:
    void showCaption();

    AnsiString caption_;
    bool checked_ = false;
    bool enabled_ = true;
    struct Impl; // the action and its submenu
    std::unique_ptr<Impl> impl_;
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
    QMenu* Menu() const;

private:
    struct Impl; // the menu
    std::unique_ptr<Impl> impl_;
    std::vector<TMenuItem*> items_;
};

// The pointer's position in screen coordinates.
struct TPoint {
    int x = 0, y = 0;
};
TPoint GetCursorPos();
