// Every text of the station sign, the track signs and the departure boards
// stays inside the place it is given, with the names of the whole sample
// network: nothing of a glyph (descenders included) is cut off.
#include "Network.h"
#include "NetworkTexts.h"
#include "ViewFixture.h"

#include <QPainter>

#include <cstdio>

namespace {

class TextFitTest : public ViewTest {
protected:
    // Draws the label's caption in the font and at the place the label
    // draws it, without any clipping, and checks that every pixel of it lies
    // inside `box` (in the label's coordinates; its own rectangle when empty),
    // none inside the rectangle of another label of `others` (the labels of
    // one panel, where the later one would be drawn over it), and that the
    // text keeps a readable size.
    void ExpectFits(TLabel* l, const std::string& what, QRect box = QRect(), const std::vector<TLabel*>& others = {}) {
        if (box.isNull()) box = QRect(0, 0, l->Width(), l->Height());
        const int margin = 40;
        QImage img(l->Width() + 2 * margin, l->Height() + 2 * margin, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setFont(l->TextFont());
            p.setPen(Qt::black);
            p.drawText(l->TextOrigin() + QPoint(margin, margin), l->Caption().ToQString());
        }
        std::vector<QRect> otherRects;
        for (TLabel* o : others)
            if (o != l && !o->Caption().IsEmpty())
                otherRects.push_back(QRect(o->Left() - l->Left(), o->Top() - l->Top(), o->Width(), o->Height()));
        int outside = 0, overlapping = 0, top = img.height(), bottom = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (qAlpha(img.pixel(x, y)) == 0) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                if (!box.contains(x - margin, y - margin)) ++outside;
                for (const QRect& r : otherRects) overlapping += r.contains(x - margin, y - margin);
            }
        const std::string where = what + " \"" + l->Caption().ToUtf8() + "\"";
        EXPECT_EQ(outside, 0) << where << ": pixels outside " << box.x() << "," << box.y() << " " << box.width() << "x"
                              << box.height();
        EXPECT_EQ(overlapping, 0) << where << ": pixels on the place of another label";
        EXPECT_GE(bottom - top + 1, l->Font().Height * 7 / 10) << where << ": drawn too small";
    }
    // `inner`'s rectangle in the coordinates of `label` (both on one panel).
    static QRect Around(TLabel* label, TControl* inner, int inset = 0) {
        return QRect(inner->Left() - label->Left() + inset, inner->Top() - label->Top() + inset,
                     inner->Width() - 2 * inset, inner->Height() - 2 * inset);
    }
    static QRect Panel(TLabel* label) {
        return QRect(-label->Left(), -label->Top(), label->Parent()->Width(), label->Parent()->Height());
    }
};

TEST_F(TextFitTest, StationSignNamesFitTheirLabels) {
    Start();
    std::set<std::pair<std::string, std::string>> names; // Japanese, English
    for (const auto& line : network::Lines())
        for (const auto& s : line.stations) names.insert({s.nameJ, s.nameE});
    const auto& o = network::Outer();
    names.insert({o.a01NeighbourJ, o.a01NeighbourE});
    names.insert({o.h07NeighbourJ, o.h07NeighbourE});
    const std::vector<TLabel*> sign = {f->Info00_01,   f->Info00_02, f->Info00_03, f->Info00_04,
                                       f->Info00_04_1, f->Info00_05, f->Info00_06, f->Info00_06_1};
    for (const auto& [j, e] : names) {
        for (TLabel* l : {f->Info00_01, f->Info00_03, f->Info00_05}) l->setCaption(AnsiString::FromUtf8(j));
        for (TLabel* l : {f->Info00_02, f->Info00_04, f->Info00_06}) l->setCaption(AnsiString::FromUtf8(e));
        ExpectFits(f->Info00_01, "Info00_01", QRect(), sign);
        ExpectFits(f->Info00_02, "Info00_02", QRect(), sign);
        ExpectFits(f->Info00_03, "Info00_03", QRect(), sign);
        ExpectFits(f->Info00_04, "Info00_04", QRect(), sign);
        ExpectFits(f->Info00_05, "Info00_05", QRect(), sign);
        ExpectFits(f->Info00_06, "Info00_06", QRect(), sign);
        for (TLabel* arrow : {f->Info00_04_1, f->Info00_06_1}) ExpectFits(arrow, "arrow", Panel(arrow), sign);
    }
}

TEST_F(TextFitTest, TrackSignTextsStayOnTheirSigns) {
    Start();
    for (const auto& row : network::StationRows()) {
        for (int n = 1; n <= 4; ++n) {
            TLabel* line = f->Track(n).SignLabels[0];
            TLabel* direction = f->Track(n).SignLabels[1];
            TLabel* number = f->Track(n).SignLabels[2];
            line->setCaption(AnsiString::FromUtf8(row.rosenJ + " " + row.rosenE));
            direction->setCaption(AnsiString::FromUtf8(n % 2 ? row.homen1 : row.homen2));
            number->setCaption(AnsiString::FromUtf8(n % 2 ? row.noriba1 : row.noriba2));
            TLabel* noriba = f->Track(n).SignLabels[3];
            const std::vector<TLabel*> sign = {line, direction, number, noriba};
            ExpectFits(line, row.code + " line name", Panel(line), sign);
            ExpectFits(direction, row.code + " direction", Panel(direction), sign);
            // The number and "のりば", white, stand on the colour shape with a
            // column of it left around them: on the white sign they would be lost.
            ExpectFits(number, row.code + " track number", Around(number, f->Track(n).SignShape, 1), sign);
            ExpectFits(noriba, "のりば", Around(noriba, f->Track(n).SignShape, 1), sign);
        }
    }
}

TEST_F(TextFitTest, BoardLinesAndClockFitTheirFrames) {
    Start();
    std::set<std::string> lines = {"00:00 調整中"};
    for (const std::string& d : network_texts::Destinations()) lines.insert("23:58 " + d);
    TLabel* next = f->Track(1).BoardLabels[1];
    TLabel* after = f->Track(1).BoardLabels[2];
    TLabel* clock = f->Track(1).BoardLabels[0];
    for (const std::string& text : lines) {
        next->setCaption(AnsiString::FromUtf8(text));
        after->setCaption(AnsiString::FromUtf8(text));
        ExpectFits(next, "next train", QRect(), {next, after, clock});
        ExpectFits(after, "train after next", QRect(), {next, after, clock});
    }
    // The clock stays inside the outline of its frame, at every minute of the day.
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 60; ++m) {
            char text[8];
            std::snprintf(text, sizeof text, "%02d:%02d", h, m);
            clock->setCaption(text);
            ExpectFits(clock, "clock", Around(clock, f->Info05_6, 1));
            if (HasFailure()) return;
        }
}

} // namespace
