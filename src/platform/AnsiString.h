// Byte string in the Japanese code page (CP932), the program's own text type.
// Positions are 1-based and count bytes, as the stored texts do.
#pragma once

#include <string>
#include <string_view>
#include <compare>

class QString;

class AnsiString {
public:
    AnsiString() = default;
    AnsiString(const char* cp932) : s_(cp932 ? cp932 : "") {}
    AnsiString(std::string cp932) : s_(std::move(cp932)) {}
    AnsiString(std::string_view cp932) : s_(cp932) {}
    AnsiString(const char* p, size_t n) : s_(p, n) {}

    // Conversions at the edges.
    static AnsiString FromUtf8(std::string_view utf8);
    static AnsiString FromQString(const QString& q);
    std::string ToUtf8() const;
    QString ToQString() const;
    std::wstring ToWide() const;

    int Length() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    const char* c_str() const { return s_.c_str(); }
    const std::string& str() const { return s_; }
    std::string& str() { return s_; }
    // 1-based byte access.
    char operator[](int i) const { return s_[static_cast<size_t>(i - 1)]; }
    // Substring: 1-based start, count of bytes; clipped to the string.
    AnsiString SubString(int start, int count) const;
    // 1-based position of sub, 0 if absent.
    int Pos(const AnsiString& sub) const;
    // Decimal integer, or hexadecimal after "0x" or "$"; blanks around it are
    // accepted. Throws EConvertError.
    int ToInt() const;
    // Decimal digits only, no sign, blank or hex prefix (timetable numbers);
    // throws EConvertError like ToInt.
    int ToDecimal() const;

    AnsiString& operator+=(const AnsiString& o) {
        s_ += o.s_;
        return *this;
    }
    AnsiString& operator+=(char c) {
        s_ += c;
        return *this;
    }
    friend AnsiString operator+(AnsiString a, const AnsiString& b) {
        a += b;
        return a;
    }
    friend AnsiString operator+(AnsiString a, const char* b) {
        a.s_ += b;
        return a;
    }
    friend AnsiString operator+(const char* a, const AnsiString& b) { return AnsiString(a) + b; }
    friend bool operator==(const AnsiString& a, const AnsiString& b) { return a.s_ == b.s_; }
    friend bool operator==(const AnsiString& a, const char* b) { return a.s_ == b; }
    friend std::strong_ordering operator<=>(const AnsiString& a, const AnsiString& b) { return a.s_ <=> b.s_; }

private:
    std::string s_;
};

AnsiString IntToStr(long long v);
// Two decimal digits at least, leading zero below 10.
AnsiString TwoDigits(int v);
// Lead byte of a CP932 double-byte character.
bool IsLeadByte(unsigned char c);
// A byte that can follow a lead byte in a CP932 double-byte character.
bool IsTrailByte(unsigned char c);
// Bytes of the character that starts at s[i]: 2 for a lead byte with a byte
// after it (whatever that byte is), else 1, a lead byte at the end included.
inline size_t CharLength(std::string_view s, size_t i) {
    return IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

// CP932 <-> UTF-8; a character that cannot be converted becomes one '?'
// rather than failing, and the text after it is kept.
std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);

// A literal written in UTF-8 in the source, converted to CP932 once.
#define SJ(utf8lit)                                                                                                    \
    ([]() -> const AnsiString& {                                                                                       \
        static const AnsiString s_lit = AnsiString::FromUtf8(utf8lit);                                                 \
        return s_lit;                                                                                                  \
    }())
