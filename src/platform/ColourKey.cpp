#include "ColourKey.h"

#include <QBitmap>
#include <QCoreApplication>

#include <cstddef>
#include <deque>

QPixmap ColourKeyed(const QImage& picture, std::optional<QRgb> key) {
    if (picture.isNull()) return QPixmap();
    // The key is found on the opaque colours; the picture keeps its alpha elsewhere.
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb clear = 0xFF000000u | ((key ? *key : opaque.pixel(0, 0)) & 0xFFFFFFu);
    QPixmap keyed = QPixmap::fromImage(picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_ARGB32) : opaque);
    // As a bitmap mask, MaskInColor makes the pixels of the key the clear ones.
    keyed.setMask(QBitmap::fromImage(opaque.createMaskFromColor(clear, Qt::MaskInColor)));
    return keyed;
}

namespace {

struct Prepared {
    QImage picture; // held, so that its cache key cannot come back for another picture
    std::optional<QRgb> key;
    QPixmap keyed;
};

constexpr std::size_t kMaxPrepared = 256;
constexpr qint64 kMaxPreparedBytes = 64 << 20;

std::deque<Prepared>& PreparedPictures() {
    static std::deque<Prepared> cache = [] {
        qAddPostRoutine(ForgetPreparedColourKeyed); // pixmaps go before the application does
        return std::deque<Prepared>();
    }();
    return cache;
}

qint64 BytesOf(const Prepared& p) { return p.picture.sizeInBytes() + qint64(p.keyed.width()) * p.keyed.height() * 4; }

} // namespace

void ForgetPreparedColourKeyed() { PreparedPictures().clear(); }

QPixmap PreparedColourKeyed(const QImage& picture, std::optional<QRgb> key) {
    if (picture.isNull()) return QPixmap();
    if (key) *key &= 0xFFFFFFu;
    auto& cache = PreparedPictures();
    for (const Prepared& p : cache)
        if (p.picture.cacheKey() == picture.cacheKey() && p.key == key) return p.keyed;
    Prepared made{picture, key, ColourKeyed(picture, key)};
    qint64 bytes = BytesOf(made);
    for (const Prepared& p : cache) bytes += BytesOf(p);
    while (!cache.empty() && (cache.size() >= kMaxPrepared || bytes > kMaxPreparedBytes)) {
        bytes -= BytesOf(cache.front());
        cache.pop_front();
    }
    cache.push_back(made);
    return made.keyed;
}
