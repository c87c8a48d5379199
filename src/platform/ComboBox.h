// Drop-down list of texts with a chosen entry (the voice window's list).
#pragma once

#include "Classes.h"
#include <vector>

class TComboBox : public TComponent {
public:
    explicit TComboBox(TComponent* owner) : TComponent(owner) {}
    void Clear() {
        items_.clear();
        index_ = -1;
    }
    void Add(const AnsiString& s) { items_.push_back(s); }
    int Count() const { return static_cast<int>(items_.size()); }
    const AnsiString& Items(int i) const { return items_[static_cast<size_t>(i)]; }
    // First entry with exactly this text, -1 when none.
    int IndexOf(const AnsiString& s) const {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i] == s) return static_cast<int>(i);
        return -1;
    }
    int ItemIndex() const { return index_; }
    // A value that is no index of the list leaves no entry chosen.
    void setItemIndex(int i) { index_ = (i >= 0 && i < Count()) ? i : -1; }

private:
    std::vector<AnsiString> items_;
    int index_ = -1;
};
