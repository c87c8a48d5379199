#include "ImageFiles.h"
#include "FileVersion.h"

#include <QImageReader>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace {

struct Decoded {
    FileVersion version;
    QImage picture;
    std::uint64_t used; // when it was last asked for
};

constexpr std::size_t kMaxFiles = 512;
constexpr qint64 kMaxBytes = 64 << 20;

struct Cache {
    std::unordered_map<std::string, Decoded> files;
    qint64 bytes = 0;
    std::uint64_t clock = 0;

    void drop(std::unordered_map<std::string, Decoded>::iterator it) {
        bytes -= it->second.picture.sizeInBytes();
        files.erase(it);
    }
    // Drops the least recently used pictures until one of `incoming` bytes fits.
    void makeRoom(qint64 incoming) {
        while (!files.empty() && (files.size() >= kMaxFiles || bytes + incoming > kMaxBytes)) {
            auto oldest = files.begin();
            for (auto it = files.begin(); it != files.end(); ++it)
                if (it->second.used < oldest->second.used) oldest = it;
            drop(oldest);
        }
    }
};

Cache& Decodes() {
    static Cache cache;
    return cache;
}

QImage Decode(const std::string& localPath) {
    QImageReader reader(QString::fromStdString(localPath));
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull()) return img;
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage ReadPictureFile(const std::string& localPath) {
    Cache& cache = Decodes();
    const std::optional<FileVersion> found = ReadFileVersion(localPath);
    if (!found) {
        if (auto it = cache.files.find(localPath); it != cache.files.end()) cache.drop(it);
        return Decode(localPath); // let the reader find what is wrong
    }
    const FileVersion& version = *found;
    auto it = cache.files.find(localPath);
    if (it != cache.files.end()) {
        if (it->second.version == version) {
            it->second.used = ++cache.clock;
            return it->second.picture;
        }
        cache.drop(it);
    }
    QImage picture = Decode(localPath);
    if (picture.isNull()) return picture;
    cache.makeRoom(picture.sizeInBytes());
    cache.bytes += picture.sizeInBytes();
    cache.files.emplace(localPath, Decoded{version, picture, ++cache.clock});
    return picture;
}
