// The settings file: any bytes on disk, one key written, and every other key
// reads back as it did before; the written key reads back as written. A write
// that is refused leaves the file as it was.
#include "FuzzSupport.h"

#include "AnsiString.h"
#include "Exception.h"
#include "IniFile.h"

#include <QFile>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Strips only spaces and tabs from both ends; a '\r' or other blank stays, so " \tab\r " gives
// "ab\r".
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Folds every ASCII letter: a pair this calls different is different for
// the settings file too.
bool sameFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are lowered and every other byte compares as it stands, so "Key" and "kEY"
        // match but "Key" and "Key " do not.
        auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

using Pair = std::pair<std::string, std::string>;

// Section and key names as the file spells them, in order, at most `limit`.
std::vector<Pair> namesIn(std::string_view data, size_t limit) {
    std::vector<Pair> pairs;
    std::string section;
    bool inSection = false;
    size_t pos = 0;
    // Reads line by line until the text ends or `limit` pairs are collected.
    while (pos < data.size() && pairs.size() < limit) {
        size_t nl = data.find('\n', pos);
        size_t end = nl == std::string_view::npos ? data.size() : nl;
        size_t next = nl == std::string_view::npos ? data.size() : nl + 1;
        // Dropping a trailing '\r' makes CRLF lines give the same names as LF ones.
        if (end > pos && data[end - 1] == '\r') --end;
        std::string_view line = trim(data.substr(pos, end - pos));
        pos = next;
        if (line.empty()) continue;
        // The section name is the trimmed text after '[' up to the first ']', or to the line's end
        // when there is none: "[ Main ]x" gives "Main".
        if (line.front() == '[') {
            std::string_view name = line.substr(1);
            name = name.substr(0, name.find(']'));
            section = std::string(trim(name));
            inSection = true;
        } else if (inSection) {
            size_t eq = line.find('=');
            if (eq == std::string_view::npos) continue;
            pairs.emplace_back(section, std::string(trim(line.substr(0, eq))));
        }
    }
    return pairs;
}

// A file that cannot be opened reads as a marker beginning with a control byte, which the
// comparison at the refused write then reports.
std::string fileText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::string("\x01missing");
    QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// The default for every read, so a missing key reads as this marker and not as an empty string,
// and an empty value stays apart from absence.
const std::string kAbsent = "\x01"
                            "absent";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartHeadlessApplication(false);
    fuzz::ScratchDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Byte 0 picks the target, byte 1 the value, and the rest is the file's text.
    if (size < 2) return 0;
    const unsigned which = data[0], valueChoice = data[1];
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);

    const QString path = QString::fromStdString(fuzz::ScratchDir() + "/Velkaro.ini");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fuzz::Fail("cannot write the settings file");
        f.write(text.data(), static_cast<qint64>(text.size()));
    }

    const std::vector<Pair> pairs = namesIn(text, 48);
    // An existing key, a new key in an existing section, or a new section.
    Pair target;
    // With 3 names, which % 5 gives 0 to 2 for an existing key, 3 for NEW_KEY in the first section
    // (SET when none), and 4 for section FUZZ.
    const size_t pick = which % (pairs.size() + 2);
    if (pick < pairs.size()) target = pairs[pick];
    else if (pick == pairs.size()) target = {pairs.empty() ? std::string("SET") : pairs.front().first, "NEW_KEY"};
    else target = {"FUZZ", "K"};
    static const std::vector<std::string> kValues = {"0",   "1",   "12345", "",
                                                     "a b", "x=y", "[S]",   AnsiString::FromUtf8("ﾃｽﾄ値").str()};
    const std::string value = kValues[valueChoice % kValues.size()];

    TIniFile ini(AnsiString::FromQString(path));
    std::vector<std::string> before;
    // One read per name in the same order, so before[i] belongs to pairs[i].
    for (const auto& [s, k] : pairs) before.push_back(ini.ReadString(s, k, kAbsent).str());

    try {
        ini.WriteString(target.first, target.second, value);
    } catch (const EInOutError&) {
        fuzz::Check(fileText(path) == text, "a refused write changed the file");
        return 0;
    }

    const std::string after = ini.ReadString(target.first, target.second, kAbsent).str();
    fuzz::Check(after == value, "[" + fuzz::Escaped(target.first) + "] " + fuzz::Escaped(target.second) +
                                    " reads back as '" + fuzz::Escaped(after) + "', written '" + fuzz::Escaped(value) +
                                    "'");
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto& [s, k] = pairs[i];
        // Names equal to the target under folding may be the same key in the file, so they may
        // change.
        if (sameFolded(s, target.first) && sameFolded(k, target.second)) continue;
        const std::string now = ini.ReadString(s, k, kAbsent).str();
        fuzz::Check(now == before[i], "writing [" + fuzz::Escaped(target.first) + "] " + fuzz::Escaped(target.second) +
                                          " changed [" + fuzz::Escaped(s) + "] " + fuzz::Escaped(k) + " from '" +
                                          fuzz::Escaped(before[i]) + "' to '" + fuzz::Escaped(now) + "'");
    }
    return 0;
}
