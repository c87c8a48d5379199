// A bar of pages stacked one over the other: each page has a header with its
// caption; clicking a header opens that page and shows the control it holds.
#pragma once

#include "Controls.h"

#include <vector>

class TdxfOutlookBar;

class TdxfOutlookGroup : public TWinControl {
public:
    TdxfOutlookGroup(TComponent* owner, TdxfOutlookBar* bar, const AnsiString& caption);
    // The control the page holds; it fills the page.
    void setChild(TControl* child);
    TControl* Child() const { return child_; }
    void SetBounds(int l, int t, int w, int h) override;

protected:
    void CaptionChanged() override;

private:
    TdxfOutlookBar* bar_;
    TControl* child_ = nullptr;
};

class TdxfOutlookBar : public TWinControl {
public:
    TdxfOutlookBar(TComponent* owner, TWinControl* parent);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TdxfOutlookGroup* Page(int i) const { return pages_[static_cast<size_t>(i)]; }
    int ActivePage() const { return active_; }
    void setActivePage(int i);
    static constexpr int kHeaderHeight = 19;

    void SetBounds(int l, int t, int w, int h) override;
    void Paint(QPainter& p) override;
    void MousePress(TMouseButton b, TShiftState s, int x, int y) override;

    // Called by the pages.
    void AddPage(TdxfOutlookGroup* page);
    void Relayout();

private:
    int headerTop(int i) const;
    std::vector<TdxfOutlookGroup*> pages_;
    int active_ = 0;
};
