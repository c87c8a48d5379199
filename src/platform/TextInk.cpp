/*
 * Finds a text's ink by painting it in black onto a transparent image with a margin and scanning
 * for pixels with any alpha. The box found is moved back so that the baseline origin is (0, 0).
 * InkRect keeps each result in a size-bounded cache keyed by font and text.
 */
#include "TextInk.h"
#include "BoundedCache.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>

QRect ScannedInkRect(const QFont& font, const QString& text) {
    if (text.isEmpty()) return QRect();
    QFontMetrics fm(font);
    // The margin of font height plus 4 leaves room for glyphs that reach past the advance or above
    // the ascent.
    const int pad = 4 + fm.height();
    QImage img(fm.horizontalAdvance(text) + 2 * pad, fm.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(pad, pad + fm.ascent(), text);
    }
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(row[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // No pixel was inked, as for a text of spaces, so the rectangle is empty.
    if (right < 0) return QRect();
    // The text was drawn at (pad, pad + ascent), so e.g. ink at x = pad + 3 maps to 3.
    return QRect(QPoint(left - pad, top - pad - fm.ascent()), QPoint(right - pad, bottom - pad - fm.ascent()));
}

QRect InkRect(const QFont& font, const QString& text) {
    if (text.isEmpty()) return QRect();
    // Boards, signs and the fitting of labels use a few thousand font and text pairs.
    static BoundedCache<QString, QRect> cache;
    // Fields are separated by 0x1F so neighbouring fields cannot run together into another pair's
    // key.
    const QString key = font.key() + QChar(0x1F) + QString::number(font.pixelSize()) + QChar(0x1F) +
                        QString::number(font.stretch()) + QChar(0x1F) + text;
    if (const QRect* r = cache.Find(key)) return *r;
    const QRect r = ScannedInkRect(font, text);
    // The cost counted is the key's UTF-16 storage.
    cache.Keep(key, r, static_cast<std::size_t>(key.capacity()) * sizeof(QChar));
    return r;
}
