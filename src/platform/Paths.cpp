/*
 * Converts program-style paths to local ones, checks single names taken from data, and finds the
 * executable's folder; the first two walk CP932 text one whole character at a time.
 */
#include "Paths.h"
#include "Exception.h"

#include <QCoreApplication>

std::string LocalPath(const AnsiString& programPath) {
    std::string s = programPath.str();
    // Only single-byte backslashes: the second byte of a CP932 character may be 0x5C.
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const size_t len = CharLength(s, i);
        if (len == 1 && s[i] == '\\') out += '/';
        else out.append(s, i, len);
        i += len;
    }
    return Cp932ToUtf8(out);
}

void CheckPathPart(const AnsiString& name) {
    const std::string& s = name.str();
    // Because '/' and '\' are refused, '..' can only be a part when it is the whole name.
    bool bad = s == ".." || s.find('\0') != std::string::npos || s.find('/') != std::string::npos;
    for (size_t i = 0; i < s.size() && !bad; i += CharLength(s, i))
        if (s[i] == '\\') bad = true;
    if (bad) throw Exception(SJ("不正な名前です: ") + name);
}

AnsiString ProgramDir() {
    QString dir = QCoreApplication::applicationDirPath();
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/'))) dir.chop(1);
    return AnsiString::FromQString(dir);
}
