/*
 * Reads a path's stat data into a FileVersion and compares two versions field by field, including
 * the nanosecond parts of both times.
 */
#include "FileVersion.h"

namespace {

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

} // namespace

bool FileVersion::operator==(const FileVersion& o) const {
    return device == o.device && inode == o.inode && size == o.size && sameTime(modified, o.modified) &&
           sameTime(changed, o.changed);
}

std::optional<FileVersion> ReadFileVersion(const std::string& localPath) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file gets its target's version.
    if (::stat(localPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileVersion{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}
