/*
 * Splits text into lines with CR LF counted as one break, e.g. "a\r\nb\n" gives {"a", "b"} and
 * "a\n\nb" gives {"a", "", "b"}.
 */
#include "StringList.h"

std::vector<AnsiString> SplitLines(const AnsiString& text) {
    std::vector<AnsiString> out;
    const std::string& s = text.str();
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == '\n') {
            out.emplace_back(s.substr(start, i - start));
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    // Text after the last break is a line of its own.
    if (start < s.size()) out.emplace_back(s.substr(start));
    return out;
}

void TStringList::SetText(const AnsiString& text) { lines_ = SplitLines(text); }
