#include "CommaList.h"

#include <algorithm>

namespace {
inline bool isBlank(unsigned char c) { return c >= 1 && c <= 32; }
} // namespace

std::vector<AnsiString> SplitCommaList(const AnsiString& line) {
    std::vector<AnsiString> items;
    // The text ends at a NUL byte, as a C string would.
    const std::string_view s(line.str().data(), std::min(line.str().size(), line.str().find('\0')));
    const size_t n = s.size();
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < n && isBlank(static_cast<unsigned char>(s[i]))) ++i;
    };
    // Takes the whole character at i, so a trail byte is never taken for a
    // separator; a lead byte before a byte that cannot trail it stands alone.
    auto takeChar = [&](std::string& item) {
        const size_t len = CharLength(s, i) == 2 && IsTrailByte(static_cast<unsigned char>(s[i + 1])) ? 2 : 1;
        item.append(s.substr(i, len));
        i += len;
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
                takeChar(item);
            }
        } else {
            while (i < n) {
                unsigned char c = static_cast<unsigned char>(s[i]);
                if (c <= 32) break;
                if (c == ',') break;
                takeChar(item);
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
