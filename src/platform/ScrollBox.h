// Scroll box: a window onto a wider content area with a horizontal scroll
// bar whose view follows the thumb while it is dragged.
#pragma once

#include "Controls.h"

class QScrollArea;

class TLMDScrollBox : public TWinControl {
public:
    TLMDScrollBox(TComponent* owner, TWinControl* parent);
    // Children are placed on the content widget.
    QWidget* ChildHost() const override { return content_; }
    // The content area's size (the track panel sets it to its own).
    void setContentSize(int w, int h);
    int ScrollPos() const;
    void setScrollPos(int x);

private:
    QScrollArea* area_ = nullptr;
    QWidget* content_ = nullptr;
};
