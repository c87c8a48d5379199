#include "ColourKey.h"

QPixmap ColourKeyed(const QImage& picture, std::optional<QRgb> key) {
    QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    if (img.isNull()) return QPixmap();
    const QRgb clear = (key ? *key : img.pixel(0, 0)) & 0xFFFFFF;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == clear) line[x] = 0;
    }
    return QPixmap::fromImage(img);
}
