// A list of text lines; a line read past the end is empty.
#pragma once

#include "Classes.h"
#include <vector>

class TStringList : public TComponent {
public:
    explicit TStringList(TComponent* owner = nullptr) : TComponent(owner) {}
    int Count() const { return static_cast<int>(lines_.size()); }
    void Clear() { lines_.clear(); }
    void Add(const AnsiString& s) { lines_.push_back(s); }
    // 0-based; a line past the end (or before the start) reads as empty.
    const AnsiString& operator[](int i) const {
        static const AnsiString empty;
        return i >= 0 && i < Count() ? lines_[static_cast<size_t>(i)] : empty;
    }
    const std::vector<AnsiString>& Lines() const { return lines_; }
    // Splits a text into lines at CR LF, lone CR or lone LF; a final empty line is not a line.
    void SetText(const AnsiString& text);

private:
    std::vector<AnsiString> lines_;
};

// Splits a text into lines as TStringList::SetText does.
std::vector<AnsiString> SplitLines(const AnsiString& text);
