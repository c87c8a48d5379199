// The ink rectangle of a caption, as the labels fit and place their text:
// the program-wide store of measured rectangles gives what measuring gives,
// for the same text in fonts that differ in size, width or weight.
#include "Graphics.h"
#include "TextInk.h"

#include <QFont>
#include <QString>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TextInk, StoredRectanglesEqualMeasuredOnesAcrossFontsAndTexts) {
    const char* texts[] = {"08:06",
                           "Now Loading...",
                           "gjpqy|",
                           "B1F (-7m)",
                           "銀河広場",
                           "暁線 各駅停車 ぎんがひろば",
                           "ＴＡＬＶＥＮＯＲ",
                           "1",
                           "．"};
    std::vector<QFont> fonts;
    for (int height : {9, 11, 16, 30})
        for (bool bold : {false, true})
            for (int stretch : {100, 73, 50}) {
                TFont f;
                f.Height = height;
                f.Bold = bold;
                QFont q = MakeQFont(f);
                q.setStretch(stretch);
                fonts.push_back(q);
            }
    // Twice over, so that the second round reads what the first one stored.
    for (int round = 0; round < 2; ++round)
        for (const char* text : texts)
            for (const QFont& font : fonts) {
                const QString s = QString::fromUtf8(text);
                EXPECT_EQ(InkRect(font, s), ScannedInkRect(font, s))
                    << text << " at " << font.pixelSize() << " px, stretch " << font.stretch() << ", bold "
                    << font.bold() << ", round " << round;
            }
    EXPECT_TRUE(InkRect(fonts[0], QString()).isNull());
}

} // namespace
