// What shows through the colour-keyed controls: the clear panel and the
// picture button show the control behind them where their key colour is.
#include "ClearPanel.h"
#include "Image.h"
#include "PictureButton.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr TColor kBehind = clGreen;

// A panel of the colour kBehind, 40 x 20, with nothing else in it yet.
struct Backdrop {
    TPanel panel{nullptr, nullptr};
    Backdrop() {
        panel.setColor(kBehind);
        panel.SetBounds(0, 0, 40, 20);
    }
    QRgb At(int x, int y) { return panel.Widget()->grab().toImage().pixel(x, y) & 0xFFFFFF; }
};

QRgb Rgb(TColor c) { return ToQColor(c).rgb() & 0xFFFFFF; }

TEST(ColourKey, TheClearPanelShowsWhatIsBehindItWhereItsImageHasTheTransparentColour) {
    Backdrop b;
    TClearPanel clear(nullptr, &b.panel);
    clear.SetBounds(0, 0, 40, 20);
    TImage image(nullptr, &clear, 40, 20);
    clear.setChildGraphicsTrans(false);
    image.Canvas()->FillRect(0, 0, 20, 20, clFuchsia);
    image.Canvas()->FillRect(20, 0, 40, 20, clBlue);
    clear.setChildGraphicsTrans(true);
    EXPECT_EQ(b.At(5, 5), Rgb(kBehind));
    EXPECT_EQ(b.At(30, 5), Rgb(clBlue));

    // Another transparent colour: the fuchsia half shows, the blue one clears.
    clear.setTransparentColor(clBlue);
    EXPECT_EQ(b.At(5, 5), Rgb(clFuchsia));
    EXPECT_EQ(b.At(30, 5), Rgb(kBehind));
}

TEST(ColourKey, ThePictureButtonShowsWhatIsBehindItWhereThePictureHasItsTopLeftColour) {
    Backdrop b;
    TdxfPictureButton button(nullptr, &b.panel);
    button.SetBounds(0, 0, 40, 58);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    for (int y = 5; y < 15; ++y)
        for (int x = 10; x < 30; ++x) picture.setPixel(x, y, qRgb(0, 0, 255));
    button.setPicture(picture);
    EXPECT_EQ(b.At(0, 0), Rgb(kBehind));
    EXPECT_EQ(b.At(35, 18), Rgb(kBehind));
    EXPECT_EQ(b.At(20, 10), Rgb(clBlue));
}

} // namespace
