#include "ImageFiles.h"
#include "FileCache.h"

#include <QImageReader>
#include <QString>

#include <cstddef>

namespace {

FileCache<QImage>& Decodes() {
    static FileCache<QImage> cache;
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
    // A file that cannot be read is not kept: the reader says what is wrong each time.
    return Decodes().Get(
        localPath, [&] { return Decode(localPath); },
        [](const QImage& picture) { return static_cast<std::size_t>(picture.sizeInBytes()); });
}
