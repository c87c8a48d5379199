/*
 * Colour, canvas and output helpers for the picture makers. Pictures are drawn on transparent ARGB
 * canvases from Canvas. FlattenOnto turns them into opaque images whose see-through parts carry a
 * key colour. The two writers throw std::runtime_error when Qt cannot save, so a caller stops at
 * the first file that fails.
 */
#include "ArtCommon.h"

#include <stdexcept>

namespace art {

// Red is the lowest byte and blue the third, and the top byte is ignored: 0x00FF8000 gives red 0,
// green 128 and blue 255.
QColor FromBgr(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QImage Canvas(int width, int height) {
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage FlattenOnto(const QImage& canvas, const QColor& key) {
    const QImage src = canvas.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    const QRgb keyRgb = key.rgb();
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb p = in[x];
            // The threshold is half coverage, so an alpha of 127 becomes key and an alpha of 128
            // keeps its colour.
            if (qAlpha(p) < 128) {
                dst[x] = keyRgb;
                continue;
            }
            QRgb c = qRgb(qRed(p), qGreen(p), qBlue(p));
            // Flipping the lowest red bit moves an opaque magenta (255,0,255) to (254,0,255): the
            // change cannot be seen, but the pixel no longer counts as see-through.
            if ((c & 0xFFFFFF) == (keyRgb & 0xFFFFFF)) c = qRgb(qRed(p) ^ 1, qGreen(p), qBlue(p));
            dst[x] = c;
        }
    }
    return out;
}

void SaveBmp(const QImage& image, const QString& path) {
    // Converting to RGB888 drops alpha, so the file is always a 24-bit bitmap.
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void SavePng(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace art
