// A gradient box repainted in part: whatever strip is exposed shows exactly
// what a full paint shows there, caption and shadow included.
#include "Controls.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh box from SetUp. The second test rebuilds a matching box from the same
// shadow colour and caption position (20, 6), so changing those values in SetUp means changing
// them there too.
class CaptionRepaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.SetBounds(0, 0, 300, 40);
        box.setTopColor(RGBColor(0, 0, 160));
        box.setBottomColor(RGBColor(0, 0, 40));
        box.setShadowColor(RGBColor(0, 0, 0));
        box.setCaptionPos(20, 6);
        TFont f = box.Font();
        f.Height = 16;
        f.Color = clWhite;
        box.setFont(f);
        box.setCaption("B1F (-7m)");
    }
    // The box painted into a blank image; only the region when one is given.
    QImage Render(const QRegion& region = QRegion()) {
        // The magenta fill stays wherever the render paints nothing. A pixel inside a strip that
        // the partial paint skips therefore differs from the full paint and is counted wrong.
        QImage img(300, 40, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::magenta);
        // An empty region stands for the whole 300 x 40 box. The region's top-left is used as the
        // target offset, so each rendered pixel lands at its own widget coordinates and part and
        // full images line up pixel for pixel.
        const QRegion r = region.isEmpty() ? QRegion(0, 0, 300, 40) : region;
        box.Widget()->render(&img, r.boundingRect().topLeft(), r, QWidget::RenderFlags());
        return img;
    }

    TGradBox box{nullptr, nullptr};
};

TEST_F(CaptionRepaintTest, EveryExposedStripShowsWhatAFullPaintShows) {
    const QImage full = Render();
    // Rendering the box with an empty caption gives the reference for finding the caption's ink.
    // The caption is set back before the strips are rendered, so they compare against the
    // captioned box.
    box.setCaption("");
    const QImage bare = Render();
    box.setCaption("B1F (-7m)");

    // The caption's pixels, shadow included: where the full paint differs from the bare box.
    QRect ink;
    // `ink` grows by union into the bounding rectangle of every differing pixel. Since the shadow
    // is drawn only with the caption, it falls inside `ink` too.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x)
            if (full.pixel(x, y) != bare.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    // If the caption drew nothing, `ink` would be empty and every strip would be built on
    // meaningless edges.
    ASSERT_FALSE(ink.isEmpty());

    // The strips sit on the edges of `ink`, where a partial repaint is most likely to leave stale
    // or missing pixels. The last one starts 5 px right of the ink and is 10 px wide.
    const struct {
        const char* name;
        QRect strip;
    } cases[] = {
        {"a column through the caption", QRect(ink.center().x(), 0, 1, 40)},
        {"the first column of the caption", QRect(ink.left(), 0, 1, 40)},
        {"the last column, the shadow's", QRect(ink.right(), 0, 1, 40)},
        {"the top row of the caption", QRect(0, ink.top(), 300, 1)},
        {"the bottom row, the shadow's", QRect(0, ink.bottom(), 300, 1)},
        {"a strip clear of the caption", QRect(ink.right() + 5, 0, 10, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage part = Render(c.strip);
        int wrong = 0;
        // Only pixels inside the strip are checked, since everything outside it is magenta in
        // `part`.
        for (int y = c.strip.top(); y <= c.strip.bottom(); ++y)
            for (int x = c.strip.left(); x <= c.strip.right(); ++x)
                if (part.pixel(x, y) != full.pixel(x, y)) ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}

// The changes pile up on `box` in order, so the font-height case also carries the new caption.
// `fresh` copies `box`'s current font and caption before the same change is applied again.
TEST_F(CaptionRepaintTest, ANewCaptionOrFontShowsInTheNextPaint) {
    // This paints once first, so each change lands on a box that has already been painted.
    Render();
    const struct {
        const char* name;
        void (*change)(TGradBox&);
    } cases[] = {
        {"caption", [](TGradBox& b) { b.setCaption("B2F (-12m)"); }},
        {"font height",
         [](TGradBox& b) {
             TFont f = b.Font();
             f.Height = 22;
             b.setFont(f);
         }},
        {"font colour", [](TGradBox& b) { b.setFontColor(clYellow); }},
        {"caption place", [](TGradBox& b) { b.setCaptionPos(60, 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(box);
        const QImage painted = Render();
        TGradBox fresh{nullptr, nullptr};
        fresh.SetBounds(0, 0, 300, 40);
        fresh.setTopColor(box.TopColor());
        fresh.setBottomColor(box.BottomColor());
        // The shadow and caption place come from SetUp's values instead of being read back. This
        // matches `box` because only the last case moves the caption, and `c.change` moves `fresh`
        // the same way.
        fresh.setShadowColor(RGBColor(0, 0, 0));
        fresh.setCaptionPos(20, 6);
        fresh.setFont(box.Font());
        fresh.setCaption(box.Caption());
        c.change(fresh);
        QImage expected(300, 40, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::magenta);
        fresh.Widget()->render(&expected, QPoint(), QRegion(0, 0, 300, 40), QWidget::RenderFlags());
        EXPECT_TRUE(painted == expected);
    }
}

} // namespace
