// The integer conversion and the CP932 / UTF-8 conversions on any bytes.
#include "FuzzSupport.h"

#include "AnsiString.h"
#include "Exception.h"

#include <QString>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Plain decimal with optional sign and surrounding blanks, when it fits an int.
std::optional<int> plainDecimal(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    bool neg = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.size() > 12) return std::nullopt;
    long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (neg) v = -v;
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

bool validUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toUtf8() ==
           QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

void checkInteger(const AnsiString& s) {
    std::optional<int> got;
    try {
        got = s.ToInt();
    } catch (const EConvertError& e) {
        fuzz::Check(e.Message == AnsiString("'") + s + AnsiString::FromUtf8("' は整数ではありません"),
                    "conversion error names the text: " + fuzz::Escaped(e.Message.str()));
    }
    if (got) fuzz::Check(IntToStr(*got).ToInt() == *got, "IntToStr does not read back");
    if (std::optional<int> want = plainDecimal(s.str()))
        fuzz::Check(got == want, "decimal '" + fuzz::Escaped(s.str()) + "' misread");
}

void checkConversions(const std::string& bytes) {
    // Any bytes taken as CP932 give valid UTF-8, and the round trip through
    // CP932 is stable after the first pass.
    const std::string u = Cp932ToUtf8(bytes);
    fuzz::Check(validUtf8(u), "CP932 -> UTF-8 is no valid UTF-8: " + fuzz::Escaped(bytes));
    const std::string c = Utf8ToCp932(u);
    fuzz::Check(Cp932ToUtf8(c) == u, "CP932 text does not survive UTF-8 and back: " + fuzz::Escaped(bytes));

    // Any bytes taken as UTF-8.
    const std::string fromU = Utf8ToCp932(bytes);
    const std::string u2 = Cp932ToUtf8(fromU);
    fuzz::Check(validUtf8(u2), "UTF-8 -> CP932 -> UTF-8 is no valid UTF-8: " + fuzz::Escaped(bytes));
    fuzz::Check(Cp932ToUtf8(Utf8ToCp932(u2)) == u2, "UTF-8 round trip is not stable: " + fuzz::Escaped(bytes));

    // ASCII passes unchanged both ways.
    bool ascii = true;
    for (unsigned char ch : bytes) ascii = ascii && ch < 0x80;
    if (ascii) fuzz::Check(u == bytes && fromU == bytes, "ASCII changed by conversion");

    // Through Qt and back, as the window edges do.
    const AnsiString a(bytes);
    fuzz::Check(AnsiString::FromQString(a.ToQString()).str() == c, "QString edge differs from the UTF-8 edge");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkInteger(AnsiString(bytes));
    checkConversions(bytes);
    return 0;
}
