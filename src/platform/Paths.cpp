#include "Paths.h"

#include <algorithm>

std::string LocalPath(const AnsiString& path) {
    std::string utf8 = path.ToUtf8();
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    return utf8;
}
