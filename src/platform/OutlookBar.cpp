/*
 * Lays out a stack of captioned pages. Each group registers itself with its bar when it is
 * constructed, and the bar keeps the groups in that order with one active index. Relayout gives
 * the active group the space between the headers above and below it and hides the rest; a group
 * stretches its child over itself whenever its bounds change. Paint draws only the headers, and a
 * press inside a header's band makes that page active, which lays out and repaints the bar.
 */
#include "OutlookBar.h"

#include <QPainter>

TdxfOutlookGroup::TdxfOutlookGroup(TComponent* owner, TdxfOutlookBar* bar, const AnsiString& caption)
    : TWinControl(owner, bar), bar_(bar) {
    caption_ = caption;
    bar_->AddPage(this);
}

void TdxfOutlookGroup::setChild(TControl* child) {
    child_ = child;
    if (child_) child_->SetBounds(0, 0, width_, height_);
}

void TdxfOutlookGroup::SetBounds(int l, int t, int w, int h) {
    TWinControl::SetBounds(l, t, w, h);
    if (child_) child_->SetBounds(0, 0, w, h);
}

void TdxfOutlookGroup::CaptionChanged() { bar_->Invalidate(); }

TdxfOutlookBar::TdxfOutlookBar(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    color_ = RGBColor(0x80, 0x80, 0x80);
}

void TdxfOutlookBar::AddPage(TdxfOutlookGroup* page) {
    pages_.push_back(page);
    Relayout();
}

void TdxfOutlookBar::setActivePage(int i) {
    if (i < 0 || i >= PageCount() || i == active_) return;
    active_ = i;
    Relayout();
}

void TdxfOutlookBar::SetBounds(int l, int t, int w, int h) {
    TWinControl::SetBounds(l, t, w, h);
    Relayout();
}

// Headers up to the open page stand at the top, the others at the bottom.
int TdxfOutlookBar::headerTop(int i) const {
    // With 4 pages, active 1 and height 200: page 0 is at 0, page 1 at 19, page 2 at 200 - 2*19 =
    // 162, and page 3 at 181.
    if (i <= active_) return i * kHeaderHeight;
    return height_ - (PageCount() - i) * kHeaderHeight;
}

void TdxfOutlookBar::Relayout() {
    const int top = (active_ + 1) * kHeaderHeight;
    const int bottom = height_ - (PageCount() - active_ - 1) * kHeaderHeight;
    for (int i = 0; i < PageCount(); ++i) {
        TdxfOutlookGroup* g = pages_[static_cast<size_t>(i)];
        // The height is clamped to 0 when the bar is too short for all the headers; only the
        // active group gets new bounds, and hidden groups keep their old ones.
        if (i == active_) g->SetBounds(0, top, width_, bottom > top ? bottom - top : 0);
        g->setVisible(i == active_);
    }
    Invalidate();
}

void TdxfOutlookBar::Paint(QPainter& p) {
    p.fillRect(QRect(0, 0, width_, height_), ToQColor(color_));
    p.setFont(MakeQFont(font_));
    for (int i = 0; i < PageCount(); ++i) {
        QRect r(0, headerTop(i), width_, kHeaderHeight);
        p.fillRect(r, QColor(0xD4, 0xD0, 0xC8));
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.topLeft(), r.topRight());
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.setPen(ToQColor(font_.Color));
        p.drawText(r, Qt::AlignCenter, pages_[static_cast<size_t>(i)]->Caption().ToQString());
    }
}

void TdxfOutlookBar::MousePress(TMouseButton b, TShiftState s, int x, int y) {
    for (int i = 0; i < PageCount(); ++i)
        if (y >= headerTop(i) && y < headerTop(i) + kHeaderHeight) {
            setActivePage(i);
            break;
        }
    TWinControl::MousePress(b, s, x, y);
}
