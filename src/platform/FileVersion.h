// Which version of a file is on disk: a file whose size, times, device and
// inode are all as before is taken to hold the same bytes as before. Caches
// of decoded files key their entries by path and version.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

struct FileVersion {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified, changed;

    bool operator==(const FileVersion& o) const;
};

// The version of a regular file; nothing when it is missing or no regular file.
std::optional<FileVersion> ReadFileVersion(const std::string& localPath);
