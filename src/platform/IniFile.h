// Settings file: an INI text file in CP932, read and written key by key.
// CR, LF and CR LF each end a line. Every read re-reads the file; every write
// rewrites it atomically (temp file in the same folder, then rename), keeping
// all other lines and their line breaks byte for byte.
#pragma once

#include "AnsiString.h"

#include <string>
#include <vector>

struct TIniValue {
    AnsiString Key;
    AnsiString Value;
};

class TIniFile {
public:
    // fileName is CP932; it is converted to UTF-8 for the file system.
    explicit TIniFile(const AnsiString& fileName);

    // A missing file, section or key gives the default. Section and key names
    // match without regard to ASCII case. Values are read up to 2047 bytes.
    AnsiString ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& def) const;
    // Decimal, or hexadecimal after "0x"/"0X"; a value that is no integer gives def.
    int ReadInteger(const AnsiString& section, const AnsiString& key, int def) const;
    // Read as an integer: any value other than 0 is true.
    bool ReadBool(const AnsiString& section, const AnsiString& key, bool def) const;

    // Create the file and the section when needed, replace an existing key's
    // value in place. Throws EInOutError naming the file when it cannot write;
    // the old file is then left as it was.
    void WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value);
    void WriteInteger(const AnsiString& section, const AnsiString& key, int value);
    void WriteBool(const AnsiString& section, const AnsiString& key, bool value);

    // Writes several keys of one section with one read and one rewrite of the
    // file. A key whose name or value cannot be stored (a line break or NUL,
    // an '=' in the name or a '[' at its start) is left as it was and
    // returned; all others are written. Throws EInOutError as WriteString
    // does when the file cannot be written, and then nothing is written.
    std::vector<AnsiString> WriteStrings(const AnsiString& section, const std::vector<TIniValue>& values);

private:
    [[noreturn]] void Fail(const AnsiString& why) const;
    std::string LoadForWrite() const;
    void Save(const std::string& data) const;

    AnsiString fileName_;
    std::string path_; // UTF-8
};
