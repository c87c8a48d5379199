// Values made from files (decoded pictures, loaded sounds), kept per file
// version so that a file read again is neither read nor decoded again while
// it is as it was. Kept within the program's one cache budget. Main thread
// only.
#pragma once

#include "BoundedCache.h"
#include "FileVersion.h"

#include <cstddef>
#include <optional>
#include <string>

template <class T>
class FileCache {
public:
    // The value of the file: the kept one while the file is as at its last
    // load, else load(). bytesOf(value) gives the bytes it holds; a value of
    // 0 bytes (a failure) or of more than the whole budget is handed out but
    // not kept, and neither is the value of a missing or irregular file.
    template <class Load, class BytesOf>
    T Get(const std::string& localPath, Load&& load, BytesOf&& bytesOf) {
        const std::optional<FileVersion> version = ReadFileVersion(localPath);
        if (Versioned* kept = kept_.Find(localPath)) {
            if (version && kept->version == *version) return kept->value;
            kept_.Erase(localPath);
        }
        T value = load();
        if (version) kept_.Keep(localPath, Versioned{*version, value}, bytesOf(value));
        return value;
    }

    // Lets go of every kept value.
    void Clear() { kept_.Clear(); }

private:
    struct Versioned {
        FileVersion version;
        T value;
    };
    BoundedCache<std::string, Versioned> kept_;
};
