/*
 * Converts between CP932 and UTF-8 with iconv, passing pure-ASCII text through untouched and
 * replacing each bad character with one '?'. It also implements the 1-based byte operations and
 * the integer parsers of AnsiString. ToQString and ToWide go through UTF-8, so every conversion to
 * the GUI or wide text uses the same replacement rule.
 */
#include "AnsiString.h"
#include "Exception.h"

#include <QString>
#include <iconv.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

bool isUtf8Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes of the bad UTF-8 character at the start of in: its length from the
// lead byte, cut short at the end of the text or at a byte that cannot follow.
size_t badUtf8Length(std::string_view in) {
    // The length follows the lead byte: 0xC2-0xDF gives 2, 0xE0-0xEF gives 3, 0xF0-0xF4 gives 4,
    // and any other byte gives 1. For example, E3 81 41 gives 2, because 'A' is not a continuation
    // byte.
    const unsigned char lead = static_cast<unsigned char>(in[0]);
    size_t len = 1;
    if (lead >= 0xC2 && lead <= 0xDF) len = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) len = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) len = 4;
    size_t n = 1;
    while (n < len && n < in.size() && isUtf8Continuation(static_cast<unsigned char>(in[n]))) ++n;
    return n;
}

// Bytes of the bad CP932 character at the start of in: a lead byte with a
// trail byte is one unassigned character; any other bad byte stands alone.
size_t badCp932Length(std::string_view in) {
    // A lead byte followed by a valid trail byte is skipped as a pair. A lead byte before an
    // invalid byte, or at the end, counts alone.
    return CharLength(in, 0) == 2 && IsTrailByte(static_cast<unsigned char>(in[1])) ? 2 : 1;
}

// Converts with iconv; each character the target cannot hold (or the source
// does not encode) becomes one '?', and the text after it is kept.
std::string convert(const char* to, const char* from, std::string_view in, size_t (*badLength)(std::string_view)) {
    iconv_t cd = iconv_open(to, from);
    // If the converter cannot be opened, the input bytes are returned unconverted.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    out.reserve(in.size() * 2 + 8);
    std::vector<char> buf(4096);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    while (srcLeft > 0) {
        char* dst = buf.data();
        size_t dstLeft = buf.size();
        // iconv converts as much as fits in the 4096-byte buffer. E2BIG only means the buffer is
        // full, so after it is appended the loop goes on.
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf.data(), buf.size() - dstLeft);
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // Invalid, unmappable or incomplete character: one '?' for it.
            const size_t n = badLength(std::string_view(src, srcLeft));
            out += '?';
            src += n;
            srcLeft -= n;
        }
    }
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    // The call with null input flushes any output iconv still holds for the end of the text.
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buf.data(), buf.size() - dstLeft);
    iconv_close(cd);
    return out;
}

bool isAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

} // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
    // ASCII bytes are the same in both encodings, so iconv is skipped.
    if (isAscii(cp932)) return std::string(cp932);
    return convert("UTF-8", "CP932", cp932, badCp932Length);
}

std::string Utf8ToCp932(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    return convert("CP932", "UTF-8", utf8, badUtf8Length);
}

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

AnsiString AnsiString::FromUtf8(std::string_view utf8) { return AnsiString(Utf8ToCp932(utf8)); }
AnsiString AnsiString::FromQString(const QString& q) { return FromUtf8(q.toStdString()); }
std::string AnsiString::ToUtf8() const { return Cp932ToUtf8(s_); }
QString AnsiString::ToQString() const { return QString::fromStdString(ToUtf8()); }
std::wstring AnsiString::ToWide() const { return ToQString().toStdWString(); }

// A start below 1 shortens the count by the bytes before position 1. For example, SubString(0, 5)
// on "ABCDEF" gives "ABCD". A start past the end or a count of 0 or less gives empty text, and
// substr clips a count that runs past the end.
AnsiString AnsiString::SubString(int start, int count) const {
    if (start < 1) {
        count += start - 1;
        start = 1;
    }
    if (count <= 0 || start > Length()) return AnsiString();
    return AnsiString(s_.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count)));
}

int AnsiString::Pos(const AnsiString& sub) const {
    size_t p = s_.find(sub.s_);
    // Converts the 0-based find result to 1-based, with 0 for not found.
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

namespace {
bool parseInt(const std::string& s, int& out) {
    // Leading and trailing blanks are accepted.
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    if (b == e) return false;
    bool neg = false;
    size_t i = b;
    // The sign comes before any "$" or "0x" prefix, so "-$10" parses as -16.
    if (s[i] == '+' || s[i] == '-') {
        neg = s[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < e && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < e && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A bare sign or a bare prefix has no digits and fails.
    if (i == e) return false;
    long long v = 0;
    for (; i < e; ++i) {
        char c = s[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        v = v * base + d;
        // The magnitude is capped at 0xFFFFFFFF while reading.
        if (v > 0xFFFFFFFFLL) return false;
    }
    if (neg) v = -v;
    // Only decimal is range-checked. A hex value above INT_MAX keeps its 32-bit pattern, so
    // "$FFFFFFFF" gives -1.
    if (base == 10 && (v > INT_MAX || v < INT_MIN)) return false;
    out = static_cast<int>(v);
    return true;
}
} // namespace

int AnsiString::ToInt() const {
    int v = 0;
    // The message quotes the whole text as given.
    if (!parseInt(s_, v)) throw EConvertError(AnsiString("'") + *this + SJ("' は整数ではありません"));
    return v;
}

int AnsiString::ToDecimal() const {
    // Empty text, signs, blanks and prefixes are rejected before parseInt, so "007" gives 7 but
    // "+7" and " 7" throw.
    bool digits = !s_.empty();
    for (char c : s_) digits = digits && c >= '0' && c <= '9';
    int v = 0;
    if (!digits || !parseInt(s_, v)) throw EConvertError(AnsiString("'") + *this + SJ("' は整数ではありません"));
    return v;
}

AnsiString IntToStr(long long v) { return AnsiString(std::to_string(v)); }

AnsiString TwoDigits(int v) {
    // Only 0-9 are padded: 5 gives "05", 12 gives "12", 123 gives "123" and -3 gives "-3".
    if (v >= 0 && v < 10) return AnsiString("0" + std::to_string(v));
    return AnsiString(std::to_string(v));
}
