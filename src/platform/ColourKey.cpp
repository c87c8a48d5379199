#include "ColourKey.h"
#include "BoundedCache.h"

#include <QBitmap>
#include <QCoreApplication>

#include <cstddef>
#include <utility>

QPixmap ColourKeyed(const QImage& picture, std::optional<QRgb> key) {
    if (picture.isNull()) return QPixmap();
    // The key is found on the opaque colours; the picture keeps its alpha elsewhere.
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb clear = 0xFF000000u | ((key ? *key : opaque.pixel(0, 0)) & 0xFFFFFFu);
    QPixmap keyed =
        QPixmap::fromImage(picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_ARGB32) : opaque);
    // As a bitmap mask, MaskInColor makes the pixels of the key the clear ones.
    keyed.setMask(QBitmap::fromImage(opaque.createMaskFromColor(clear, Qt::MaskInColor)));
    return keyed;
}

namespace {

struct Prepared {
    QImage picture; // held, so that its cache key cannot come back for another picture
    QPixmap keyed;
};

// A picture's cache key and its key colour (or none).
using PreparedKey = std::pair<qint64, qint64>;
struct PreparedKeyHash {
    std::size_t operator()(const PreparedKey& k) const { return qHash(k.first) ^ (qHash(k.second) << 1); }
};
using PreparedCache = BoundedCache<PreparedKey, Prepared, PreparedKeyHash>;

void ForgetPrepared();

PreparedCache& PreparedPictures() {
    static PreparedCache cache;
    static const bool forgetsFirst = (qAddPostRoutine(ForgetPrepared), true); // pixmaps go before the application does
    (void)forgetsFirst;
    return cache;
}

void ForgetPrepared() { PreparedPictures().Clear(); }

std::size_t BytesOf(const Prepared& p) {
    return static_cast<std::size_t>(p.picture.sizeInBytes() +
                                    qint64(p.keyed.width()) * p.keyed.height() * p.keyed.depth() / 8);
}

} // namespace

QPixmap PreparedColourKeyed(const QImage& picture, std::optional<QRgb> key) {
    if (picture.isNull()) return QPixmap();
    const PreparedKey k{picture.cacheKey(), key ? qint64(*key & 0xFFFFFFu) : -1};
    auto& cache = PreparedPictures();
    if (const Prepared* p = cache.Find(k)) return p->keyed;
    Prepared made{picture, ColourKeyed(picture, key)};
    const std::size_t bytes = BytesOf(made);
    cache.Keep(k, made, bytes);
    return made.keyed;
}
