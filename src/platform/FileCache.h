// Values made from files (decoded pictures, loaded sounds), kept per file
// version so that a file read again is neither read nor decoded again while
// it is as it was. Bounded in bytes and files; the least recently used go
// first. Main thread only.
#pragma once

#include "FileVersion.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

template <class T>
class FileCache {
public:
    FileCache(std::size_t maxBytes, std::size_t maxFiles) : maxBytes_(maxBytes), maxFiles_(maxFiles) {}

    // The value of the file: the kept one while the file is as at its last
    // load, else load(). bytesOf(value) gives its size; a value of 0 bytes (a
    // failure) or of more than the whole budget is handed out but not kept,
    // and neither is the value of a missing or irregular file.
    template <class Load, class BytesOf>
    T Get(const std::string& localPath, Load&& load, BytesOf&& bytesOf) {
        const std::optional<FileVersion> version = ReadFileVersion(localPath);
        auto it = files_.find(localPath);
        if (it != files_.end()) {
            if (version && it->second.version == *version) {
                it->second.used = ++clock_;
                return it->second.value;
            }
            drop(it);
        }
        T value = load();
        const std::size_t bytes = bytesOf(value);
        if (version && bytes > 0 && bytes <= maxBytes_) {
            makeRoom(bytes);
            bytes_ += bytes;
            files_.emplace(localPath, Kept{*version, value, bytes, ++clock_});
        }
        return value;
    }

    // Lets go of every kept value.
    void Clear() {
        files_.clear();
        bytes_ = 0;
    }

private:
    struct Kept {
        FileVersion version;
        T value;
        std::size_t bytes;
        std::uint64_t used; // when it was last asked for
    };
    using Files = std::unordered_map<std::string, Kept>;

    void drop(typename Files::iterator it) {
        bytes_ -= it->second.bytes;
        files_.erase(it);
    }

    // Drops the least recently used until one of `incoming` bytes fits.
    void makeRoom(std::size_t incoming) {
        while (!files_.empty() && (files_.size() >= maxFiles_ || bytes_ + incoming > maxBytes_)) {
            auto oldest = files_.begin();
            for (auto it = files_.begin(); it != files_.end(); ++it)
                if (it->second.used < oldest->second.used) oldest = it;
            drop(oldest);
        }
    }

    const std::size_t maxBytes_, maxFiles_;
    Files files_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};
