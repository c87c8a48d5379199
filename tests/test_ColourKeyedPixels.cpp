// Colour-keyed pictures show exactly the pixels the keying loop of old gave.
#include "ColourKey.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// The keying as it used to be written, pixel by pixel: the reference.
QPixmap KeyedByLoop(const QImage& picture, std::optional<QRgb> key) {
    // Format_ARGB32 gives one 32-bit QRgb per pixel, so a scan line can be read as a QRgb array. A
    // null picture yields a null pixmap, which the last check also expects of ColourKeyed.
    QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    if (img.isNull()) return QPixmap();
    // Alpha is masked off both the key and each pixel, so only RGB decides a match. Without a key,
    // the top-left pixel's colour is the key, and each match becomes 0, fully transparent.
    const QRgb clear = (key ? *key : img.pixel(0, 0)) & 0xFFFFFF;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == clear) line[x] = 0;
    }
    return QPixmap::fromImage(img);
}

// What a user sees: the picture painted over a background of stripes.
QImage Shown(const QPixmap& keyed) {
    // The two stripe colours alternate by pixel parity. A cleared pixel shows a stripe, and one
    // wrongly kept or wrongly cleared shows a different colour.
    QImage screen(keyed.size(), QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            screen.setPixel(x, y, (x + y) % 2 ? qRgb(30, 60, 90) : qRgb(200, 10, 120));
    QPainter p(&screen);
    p.drawPixmap(0, 0, keyed);
    return screen;
}

// Each picture is built as 23 x 7 ARGB32 and then converted, so RGB32 and RGB888 cases start from
// the same colours. The RGB formats drop any alpha.
QImage Picture(QImage::Format format, const std::function<QRgb(int, int)>& colour) {
    QImage img(23, 7, QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, colour(x, y));
    return img.convertToFormat(format);
}

struct Case {
    std::string name;
    QImage picture;
    // No key means the key is taken from the top-left pixel.
    std::optional<QRgb> key;
};

} // namespace

TEST(ColourKey, KeyedPixelsEqualThoseOfTheLoop) {
    const QRgb fuchsia = qRgb(255, 0, 255), white = qRgb(255, 255, 255);
    // (x * y) % 3 is 0 across all of row 0 and column 0, so the top-left pixel is fuchsia. For
    // example, (2, 3) is fuchsia, while (1, 1) is qRgb(10, 30, 77).
    auto mixed = [&](int x, int y) { return (x * y) % 3 == 0 ? fuchsia : qRgb(x * 10, y * 30, 77); };
    const QImage mixedPicture = Picture(QImage::Format_RGB32, mixed);
    const Case cases[] = {
        {"key of the top-left pixel", mixedPicture, std::nullopt},
        {"every pixel the key", Picture(QImage::Format_RGB32, [&](int, int) { return white; }), white},
        {"no pixel the key", Picture(QImage::Format_RGB32, [](int x, int y) { return qRgb(x, y, 5); }), white},
        {"given key, top-left kept", Picture(QImage::Format_RGB32, [&](int x, int) { return x % 2 ? fuchsia : white; }),
         fuchsia},
        {"the same picture, another key with alpha bits", mixedPicture, 0x120A1E4D},
        {"the same picture, its own key again", mixedPicture, std::nullopt},
        {"24-bit picture", Picture(QImage::Format_RGB888, mixed), std::nullopt},
        {"picture with alpha, key alpha aside",
         Picture(QImage::Format_ARGB32,
                 [&](int x, int y) {
                     // Fuchsia's alpha runs from 0 to 240 across rows, and every such pixel must
                     // still clear because alpha is ignored. Other pixels range from 255 down to
                     // 35 in alpha (x = 22).
                     return (x + y) % 4 == 0 ? qRgba(255, 0, 255, 40 * (y % 7)) : qRgba(x * 9, 3, y * 30, 255 - x * 10);
                 }),
         fuchsia},
        {"1x1 picture", Picture(QImage::Format_RGB32, [](int, int) { return qRgb(1, 2, 3); }).copy(0, 0, 1, 1),
         std::nullopt},
    };
    for (const Case& c : cases) {
        const QPixmap expected = KeyedByLoop(c.picture, c.key);
        const QPixmap keyed = ColourKeyed(c.picture, c.key);
        const QPixmap prepared = PreparedColourKeyed(c.picture, c.key);
        // Size is asserted first because the pixel loops run over `want`'s dimensions.
        ASSERT_EQ(keyed.size(), expected.size()) << c.name;
        // Converting all three results to ARGB32 makes the comparison independent of each pixmap's
        // own format.
        const QImage want = expected.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage got = keyed.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage gotPrepared = prepared.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage wantShown = Shown(expected), gotShown = Shown(keyed);
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) {
                ASSERT_EQ(got.pixel(x, y), want.pixel(x, y)) << c.name << " at " << x << "," << y;
                ASSERT_EQ(gotPrepared.pixel(x, y), want.pixel(x, y)) << c.name << " at " << x << "," << y;
                ASSERT_EQ(gotShown.pixel(x, y), wantShown.pixel(x, y)) << c.name << " at " << x << "," << y;
            }
    }
    EXPECT_TRUE(ColourKeyed(QImage()).isNull());
}
