#include "IniFile.h"
#include "Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <charconv>
#include <cstdint>
#include <optional>

namespace {

constexpr size_t kMaxValue = 2047;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Names compare without regard to ASCII case; a double-byte character is
// compared whole, so its trail byte is never folded.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size();) {
        const size_t len = CharLength(a, i);
        if (len == 2) {
            if (a.substr(i, 2) != b.substr(i, 2)) return false;
        } else {
            if (foldAscii(a[i]) != foldAscii(b[i])) return false;
        }
        i += len;
    }
    return true;
}

// Cut to at most n bytes without leaving half of a double-byte character.
std::string_view clip(std::string_view s, size_t n) {
    if (s.size() <= n) return s;
    size_t i = 0;
    while (i < n) {
        const size_t step = CharLength(s, i);
        if (i + step > n) break;
        i += step;
    }
    return s.substr(0, i);
}

// One line of the text: its bytes [begin, end) and where the next line
// starts, after its line break (CR, LF or CR LF; none on a last line).
struct Line {
    size_t begin, end, next;
};

Line lineAt(std::string_view data, size_t pos) {
    size_t end = data.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) return {pos, data.size(), data.size()};
    size_t next = end + 1;
    if (data[end] == '\r' && next < data.size() && data[next] == '\n') ++next;
    return {pos, end, next};
}

bool endsWithBreak(std::string_view d) { return !d.empty() && (d.back() == '\n' || d.back() == '\r'); }

// Where a key stands in the file text (byte offsets into it).
struct Place {
    bool sectionFound = false;
    size_t insertAt = 0; // after the last non-blank line of the section
    bool keyFound = false;
    size_t lineBegin = 0, lineEnd = 0; // the key's line, without its line break
    std::string_view keyText;          // the key as the file spells it
    std::string_view value;            // raw, after '='
};

// The first section of that name and its first line of that key.
Place locate(std::string_view data, std::string_view section, std::string_view key) {
    Place p;
    bool inSection = false;
    for (size_t pos = 0; pos < data.size();) {
        const Line l = lineAt(data, pos);
        std::string_view line = trim(data.substr(l.begin, l.end - l.begin));
        if (!line.empty() && line.front() == '[') {
            if (inSection) break;
            std::string_view name = line.substr(1);
            size_t close = name.find(']');
            if (close != std::string_view::npos) name = name.substr(0, close);
            if (sameName(trim(name), section)) {
                inSection = true;
                p.sectionFound = true;
                p.insertAt = l.next;
            }
        } else if (inSection && !line.empty()) {
            p.insertAt = l.next;
            size_t eq = line.find('=');
            if (eq != std::string_view::npos && sameName(trim(line.substr(0, eq)), key)) {
                p.keyFound = true;
                p.lineBegin = l.begin;
                p.lineEnd = l.end;
                p.keyText = trim(line.substr(0, eq));
                p.value = line.substr(eq + 1);
                return p;
            }
        }
        pos = l.next;
    }
    return p;
}

// The line break for new lines: LF when the file's first LF stands alone, else CRLF.
std::string lineBreakOf(std::string_view data) {
    size_t nl = data.find('\n');
    if (nl != std::string_view::npos && (nl == 0 || data[nl - 1] != '\r')) return "\n";
    return "\r\n";
}

// The last line of a text that ends with a line break is blank.
bool lastLineBlank(std::string_view d) {
    if (d.back() == '\n') d.remove_suffix(1);
    if (!d.empty() && d.back() == '\r') d.remove_suffix(1);
    size_t br = d.find_last_of("\r\n");
    return trim(br == std::string_view::npos ? d : d.substr(br + 1)).empty();
}

bool fitsOnOneLine(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool storableSection(std::string_view sec) {
    return !sec.empty() && fitsOnOneLine(sec) && sec.find(']') == std::string_view::npos;
}

// A line break or NUL in a name or value would end its line early and could
// inject lines of its own; a name that begins with '[' would read back as a section.
bool storable(std::string_view key, std::string_view value) {
    return !key.empty() && key.front() != '[' && fitsOnOneLine(key) && key.find('=') == std::string_view::npos &&
           fitsOnOneLine(value);
}

// Sets the key in the text; every other line keeps its bytes and its line break.
void put(std::string& data, std::string_view sec, std::string_view key, std::string_view value) {
    const std::string eol = lineBreakOf(data);
    Place p = locate(data, sec, key);
    if (p.keyFound) {
        data.replace(p.lineBegin, p.lineEnd - p.lineBegin, std::string(p.keyText) + "=" + std::string(value));
        return;
    }
    std::string entry = std::string(key) + "=" + std::string(value);
    size_t at = p.sectionFound ? p.insertAt : data.size();
    if (at == data.size() && !data.empty() && !endsWithBreak(data)) {
        data += eol;
        at = data.size();
    }
    if (p.sectionFound) {
        data.insert(at, entry + eol);
    } else {
        // A blank line before a new section, unless the file already ends with
        // one; an LF right after a CR would join it instead.
        if (!data.empty() && !lastLineBlank(data)) data += (eol == "\n" && data.back() == '\r') ? "\r\n" : eol;
        data += "[" + std::string(sec) + "]" + eol + entry + eol;
    }
}

// Decimal with an optional '-', or hexadecimal after "0x"/"0X" (up to 32 bits,
// as a two's-complement int); nothing else, not even a blank.
std::optional<int> integerOf(std::string_view v) {
    const char* end = v.data() + v.size();
    if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
        uint32_t hex = 0;
        const auto [at, ec] = std::from_chars(v.data() + 2, end, hex, 16);
        if (ec != std::errc() || at != end) return std::nullopt;
        return static_cast<int>(hex);
    }
    int dec = 0;
    const auto [at, ec] = std::from_chars(v.data(), end, dec, 10);
    if (ec != std::errc() || at != end) return std::nullopt;
    return dec;
}

bool readFile(const std::string& path, std::string& data) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    data.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

} // namespace

TIniFile::TIniFile(const AnsiString& fileName) : fileName_(fileName), path_(fileName.ToUtf8()) {}

AnsiString TIniFile::ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& def) const {
    std::string data;
    if (!readFile(path_, data)) return def;
    Place p = locate(data, trim(section.str()), trim(key.str()));
    if (!p.keyFound) return def;
    std::string_view v = p.value;
    // A NUL ends the value, as it ends a C string.
    v = v.substr(0, v.find('\0'));
    return AnsiString(clip(trim(v), kMaxValue));
}

int TIniFile::ReadInteger(const AnsiString& section, const AnsiString& key, int def) const {
    return integerOf(ReadString(section, key, AnsiString()).str()).value_or(def);
}

bool TIniFile::ReadBool(const AnsiString& section, const AnsiString& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::Fail(const AnsiString& why) const {
    AnsiString msg = fileName_ + SJ(" への書き込みができません");
    if (!why.IsEmpty()) msg += SJ(": ") + why;
    throw EInOutError(msg);
}

std::string TIniFile::LoadForWrite() const {
    QFileInfo info(QString::fromStdString(path_));
    std::string data;
    if (info.exists()) {
        // An existing file that we cannot read or may not write is left alone.
        if (!info.isFile() || !info.isWritable() || !readFile(path_, data)) Fail(AnsiString());
    }
    return data;
}

void TIniFile::Save(const std::string& data) const {
    QSaveFile out(QString::fromStdString(path_));
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) Fail(AnsiString());
    // An uncommitted save file removes its temp file, leaving the old file as it was.
    if (out.write(data.data(), static_cast<qint64>(data.size())) != static_cast<qint64>(data.size()) || !out.commit())
        Fail(AnsiString());
}

void TIniFile::WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value) {
    const std::string_view sec = trim(section.str()), k = trim(key.str());
    if (!storableSection(sec) || !storable(k, value.str()))
        Fail(SJ("不正な名前または値です (") + section + "/" + key + ")");
    std::string data = LoadForWrite();
    put(data, sec, k, value.str());
    Save(data);
}

std::vector<AnsiString> TIniFile::WriteStrings(const AnsiString& section, const std::vector<TIniValue>& values) {
    const std::string_view sec = trim(section.str());
    if (!storableSection(sec)) Fail(SJ("不正な名前です (") + section + ")");
    std::vector<AnsiString> refused;
    std::string data;
    bool loaded = false;
    for (const TIniValue& v : values) {
        const std::string_view k = trim(v.Key.str());
        if (!storable(k, v.Value.str())) {
            refused.push_back(v.Key);
            continue;
        }
        if (!loaded) data = LoadForWrite();
        loaded = true;
        put(data, sec, k, v.Value.str());
    }
    if (loaded) Save(data);
    return refused;
}

void TIniFile::WriteInteger(const AnsiString& section, const AnsiString& key, int value) {
    WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(const AnsiString& section, const AnsiString& key, bool value) {
    WriteString(section, key, AnsiString(value ? "1" : "0"));
}
