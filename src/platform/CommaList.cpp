#include "CommaList.h"

#include <algorithm>

namespace {
inline bool isBlank(unsigned char c) { return c >= 1 && c <= 32; }
} // namespace

std::vector<AnsiString> SplitCommaList(const AnsiString& line) {
    std::vector<AnsiString> items;
    const std::string& s = line.str();
    // The text ends at a NUL byte, as a C string would.
    const size_t n = std::min(s.size(), s.find('\0'));
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < n && isBlank(static_cast<unsigned char>(s[i]))) ++i;
    };
    skipBlanks();
    while (i < n) {
        std::string item;
        if (s[i] == '"') {
            ++i;
            while (i < n) {
                if (s[i] == '"') {
                    if (i + 1 < n && s[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < n) {
                    item += s[i];
                    item += s[i + 1];
                    i += 2;
                    continue;
                }
                item += s[i++];
            }
        } else {
            while (i < n) {
                unsigned char c = static_cast<unsigned char>(s[i]);
                if (c <= 32) break;
                if (c == ',') break;
                if (IsLeadByte(c) && i + 1 < n) {
                    item += s[i];
                    item += s[i + 1];
                    i += 2;
                    continue;
                }
                item += s[i++];
            }
        }
        items.emplace_back(std::move(item));
        skipBlanks();
        if (i < n && s[i] == ',') {
            ++i;
            skipBlanks();
        }
    }
    return items;
}
