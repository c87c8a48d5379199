// Colour-keyed pictures as a user sees them: a door or platform overlay after
// many drawings, and a train picture whose file changed on disk.
#include "ClearPanel.h"
#include "Controls.h"
#include "Exception.h"
#include "Image.h"
#include "ImageList.h"
#include "PictureButton.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

const QRgb kBehindRgb = qRgb(12, 34, 56);

QImage Solid(int w, int h, QRgb c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The overlay drawn on a panel of one colour, grabbed as the screen shows it.
QImage Grab(TPanel& behind) { return behind.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// What the overlay should show: its drawing, the transparent colour replaced
// by what lies behind.
void ExpectShowsDrawingKeyed(const QImage& shot, const TImage& surface, QRgb key, const char* step) {
    const QImage& drawn = surface.Bitmap();
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb d = drawn.pixel(x, y);
            const QRgb want = (d & 0xFFFFFF) == (key & 0xFFFFFF) ? kBehindRgb : d;
            ASSERT_EQ(shot.pixel(x, y), want) << step << " at " << x << "," << y;
        }
}

} // namespace

TEST(KeyedPictures, OverlayShowsEachDrawingWithItsTransparentColourClear) {
    TPanel behind(nullptr, nullptr);
    behind.SetBounds(0, 0, 120, 30);
    behind.setColor(RGBColor(qRed(kBehindRgb), qGreen(kBehindRgb), qBlue(kBehindRgb)));
    TClearPanel overlay(nullptr, &behind);
    overlay.SetBounds(0, 0, 120, 30);
    overlay.setTransparentColor(clWhite);
    TImage surface(nullptr, &overlay, 120, 30);
    behind.Widget()->show();

    QImage frame = Solid(18, 26, qRgb(200, 30, 40));
    for (int x = 0; x < 18; x += 3) frame.setPixel(x, 5, qRgb(255, 255, 255)); // clear dots
    QImage hasAlpha(10, 10, QImage::Format_ARGB32);
    hasAlpha.fill(QColor(90, 9, 9, 100));

    struct Step {
        const char* name;
        void (*draw)(TImage&, const QImage&, const QImage&);
    };
    const Step steps[] = {
        {"white fill", [](TImage& s, const QImage&, const QImage&) { s.Canvas()->FillRect(0, 0, 120, 30, clWhite); }},
        {"frames, one over the edge",
         [](TImage& s, const QImage& f, const QImage&) {
             for (int x : {0, 30, 31, 110, -5}) s.Canvas()->Draw(x, 2, f);
         }},
        {"coloured and white fills",
         [](TImage& s, const QImage&, const QImage&) {
             s.Canvas()->FillRect(40, 0, 60, 10, clNavy);
             s.Canvas()->FillRect(45, 5, 50, 20, clWhite);
         }},
        {"picture with alpha", [](TImage& s, const QImage&, const QImage& a) { s.Canvas()->Draw(70, 15, a); }},
        {"many drawings",
         [](TImage& s, const QImage& f, const QImage&) {
             for (int i = 0; i < 700; ++i) s.Canvas()->Draw(i % 100, 1, f);
             s.Canvas()->FillRect(0, 0, 10, 30, clWhite);
         }},
    };
    for (const Step& step : steps) {
        overlay.setChildGraphicsTrans(false);
        step.draw(surface, frame, hasAlpha);
        overlay.setChildGraphicsTrans(true);
        ExpectShowsDrawingKeyed(Grab(behind), surface, qRgb(255, 255, 255), step.name);
    }
    // A new transparent colour keys the drawing anew.
    overlay.setTransparentColor(RGBColor(200, 30, 40));
    ExpectShowsDrawingKeyed(Grab(behind), surface, qRgb(200, 30, 40), "new transparent colour");
}

TEST(KeyedPictures, PictureChangedOnDiskBetweenTwoLoadsShowsTheNewPicture) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/t.dat";
    const AnsiString path = AnsiString::FromQString(file);
    QImage first = Solid(40, 58, qRgb(255, 0, 255));
    for (int x = 5; x < 35; ++x) first.setPixel(x, 20, qRgb(10, 200, 10));
    ASSERT_TRUE(first.save(file, "BMP"));

    TPanel behind(nullptr, nullptr);
    behind.SetBounds(0, 0, 40, 58);
    behind.setColor(RGBColor(qRed(kBehindRgb), qGreen(kBehindRgb), qBlue(kBehindRgb)));
    TdxfPictureButton train(nullptr, &behind);
    train.SetBounds(0, 0, 40, 58);
    behind.Widget()->show();
    train.LoadFromFile(path);
    EXPECT_EQ(Grab(behind).pixel(10, 20), qRgb(10, 200, 10));
    EXPECT_EQ(Grab(behind).pixel(10, 30), kBehindRgb);

    // The same size, rewritten in place, as an edit some seconds later leaves it.
    QImage second = Solid(40, 58, qRgb(255, 0, 255));
    for (int x = 5; x < 35; ++x) second.setPixel(x, 30, qRgb(0, 0, 250));
    ASSERT_TRUE(second.save(file, "BMP"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    f.close();

    train.LoadFromFile(path);
    EXPECT_EQ(Grab(behind).pixel(10, 20), kBehindRgb);
    EXPECT_EQ(Grab(behind).pixel(10, 30), qRgb(0, 0, 250));
    TImageList frames(nullptr, 40, 58);
    frames.AddFromFile(path);
    EXPECT_EQ(frames.Get(0).pixel(10, 30), qRgb(0, 0, 250));

    // A file gone since it was read is the same error as one never there.
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_THROW(frames.AddFromFile(path), EInOutError);
}
