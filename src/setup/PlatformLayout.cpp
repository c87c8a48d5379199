// Platform tiles, layout codes and timetable captions.
#include "MainWindow1.h"

#include "ClearPanel.h"
#include "Controls.h"
#include "DataWindow1.h"
#include "Exception.h"
#include "Image.h"
#include "ImageList.h"
#include "OutlookBar.h"
#include "PictureButton.h"
#include "Random.h"
#include "TrackConstants.h"
#include "TrackView.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

// The tile image of one digit of STRUCT1/STRUCT2, or -1 for none; digit 1
// draws one random section.
int TileOf(int digit) {
    // Digit 1 draws one of four tiles at random. A draw of 0 to 2 gives tile 1, 3 or 4 gives tile
    // 2, 5 gives tile 3, and any other value gives tile 10.
    if (digit == 1) {
        switch (R(7)) {
        case 0:
        case 1:
        case 2: return 1;
        case 3:
        case 4: return 2;
        case 5: return 3;
        default: return 10;
        }
    }
    // Digits 2 and 3 leave a blank place. Every other digit is its own tile index, so digit 4
    // draws tile 4.
    if (digit == 2 || digit == 3) return -1;
    return digit;
}

// The width of a platform of these digits plus margin, refused when no control
// could be that wide.
int PlatformWidth(const AnsiString& digits, const char* field, int margin) {
    // The count and the limit are worked in 64 bits, so even a very long field compares correctly
    // before the result is narrowed to int.
    const std::int64_t places = static_cast<std::int64_t>(digits.str().size());
    // The limit is how many tiles fit in the largest control once the margin is taken off. A field
    // of exactly maxPlaces digits passes, and one more is refused with an exception that names the
    // field, the count and the limit.
    const std::int64_t maxPlaces = (MaxControlSize - margin) / kTileWidth;
    if (places > maxPlaces)
        throw Exception(AnsiString(field) + SJ(" のホームが長すぎます: ") + IntToStr(places) + SJ(" 区画 (最大 ") +
                        IntToStr(maxPlaces) + SJ(" 区画)"));
    return static_cast<int>(places) * kTileWidth;
}

// Draws one platform from its digits; returns its width.
int DrawPlatform(TMainForm1& f, TClearPanel* home, TImage* surface, const AnsiString& digits) {
    // Transparency of the child graphics is switched off while tiles are drawn and switched back
    // on afterwards.
    int x = 0;
    home->setChildGraphicsTrans(false);
    for (int i = 1; i <= digits.Length(); ++i) {
        // Each character is read as a one-character string and converted to its digit.
        int tile = TileOf(AnsiString(std::string(1, digits[i])).ToInt());
        if (tile >= 0) f.ImageList0->Draw(surface->Canvas(), x, 0, tile);
        // x advances for blank places too, so gaps keep their width. For example, "1231" draws at
        // 0, leaves two tile widths blank, draws at 3 tile widths, and returns 4 tile widths, the
        // same width PlatformWidth checked.
        x += kTileWidth;
    }
    home->setChildGraphicsTrans(true);
    return x;
}

// One sign to caption and which HOMEN and NORIBA pair of fields to read for it.
struct LabelSet {
    int sign; // 1..4
    int set;  // 1: HOMEN1/NORIBA1, 2: HOMEN2/NORIBA2
};

// One platform layout, chosen by the HOME field. home2 shows the second platform, and shown
// controls the rail, train, sign and board of each track. An empty runsRight entry leaves that
// track's direction as it was, and only the first labelCount label sets are applied.
struct Layout {
    const char* code; // HOME, UTF-8
    bool home2;
    std::array<bool, 4> shown; // tracks 1..4
    std::array<std::optional<bool>, 4> runsRight;
    std::array<LabelSet, 2> labels;
    int labelCount;
};

constexpr bool Y = true, N = false;
// An empty optional, meaning the track keeps its current direction.
constexpr std::optional<bool> keep;

// Reading the sixth row as an example: both platforms are shown, and so are tracks 1 and 3. Track
// 1 runs left and track 3 runs right, while tracks 2 and 4 keep their direction. Sign 1 takes
// HOMEN1 and NORIBA1, and sign 3 takes HOMEN2 and NORIBA2. Rows with labelCount 0 leave the sign
// captions untouched.
const Layout kLayouts[] = {
    {"両", Y, {N, Y, Y, N}, {keep, false, true, keep}, {{{2, 1}, {3, 2}}}, 2},
    {"島1", N, {Y, Y, N, N}, {false, true, keep, keep}, {{{1, 1}, {2, 2}}}, 2},
    {"島2", Y, {Y, Y, Y, Y}, {false, false, true, true}, {}, 0},
    {"島3", Y, {Y, N, Y, Y}, {false, false, false, true}, {}, 0},
    {"島4", Y, {Y, Y, N, Y}, {false, false, false, true}, {}, 0},
    {"片1", Y, {Y, N, Y, N}, {false, keep, true, keep}, {{{1, 1}, {3, 2}}}, 2},
    {"片2", Y, {N, Y, N, Y}, {keep, false, keep, true}, {{{2, 1}, {4, 2}}}, 2},
    {"片3", Y, {Y, N, N, Y}, {false, keep, keep, true}, {{{1, 1}, {4, 2}}}, 2},
    {"単1", N, {Y, N, N, N}, {false, keep, keep, keep}, {{{1, 1}}}, 1},
};

// The layout codes in CP932, converted once.
const std::array<AnsiString, std::size(kLayouts)>& LayoutCodes() {
    // Converted on the first call and kept afterwards, with index r matching kLayouts[r].
    static const auto codes = [] {
        std::array<AnsiString, std::size(kLayouts)> a;
        for (size_t i = 0; i < a.size(); ++i) a[i] = AnsiString::FromUtf8(kLayouts[i].code);
        return a;
    }();
    return codes;
}

} // namespace

void TMainForm1::DrawPlatformTiles() {
    // Both platforms are hidden here, and ApplyPlatformLayout shows them again when a layout
    // matches HOME.
    Home01->Hide();
    Home02->Hide();
    LoadPlatformTiles(*this);
    TQuery* q = DataForm1->Query0;
    const AnsiString struct1 = q->FieldAsString("STRUCT1");
    const AnsiString struct2 = q->FieldAsString("STRUCT2");
    // The track panel is the first platform plus 100.
    PlatformWidth(struct1, "STRUCT1", 100);
    PlatformWidth(struct2, "STRUCT2", 0);
    Home01->setWidth(DrawPlatform(*this, Home01, iHome01, struct1));
    Home02->setWidth(DrawPlatform(*this, Home02, iHome02, struct2));
    SetTrackPanelWidth(*this, Home01->Width() + 100);
}

void TMainForm1::ApplyPlatformLayout() {
    TQuery* q = DataForm1->Query0;
    const AnsiString home = q->FieldAsString("HOME");
    // The first row whose code equals HOME is applied and the loop returns. When no row matches,
    // nothing here changes.
    for (size_t r = 0; r < std::size(kLayouts); ++r) {
        if (!(home == LayoutCodes()[r])) continue;
        const Layout& row = kLayouts[r];
        Home01->Show();
        Home02->setVisible(row.home2);
        for (int n = 1; n <= 4; ++n) Track(n).Rail->setVisible(row.shown[n - 1]);
        for (int n = 1; n <= 4; ++n) Track(n).Train->setVisible(row.shown[n - 1]);
        for (int n = 1; n <= 4; ++n)
            if (row.runsRight[n - 1]) *Track(n).RunsRight = *row.runsRight[n - 1];
        for (int n = 1; n <= 4; ++n) Track(n).Sign->setVisible(row.shown[n - 1]);
        for (int n = 1; n <= 4; ++n) Track(n).Board->setVisible(row.shown[n - 1]);
        // Label 0 shows the Japanese and English line names joined by a space.
        const AnsiString lineName = q->FieldAsString("ROSEN_J") + " " + q->FieldAsString("ROSEN_E");
        for (int i = 0; i < row.labelCount; ++i) {
            const LabelSet& l = row.labels[i];
            const AnsiString k = IntToStr(l.set);
            Track(l.sign).SignLabels[0]->setCaption(lineName);
            // The field names are built from the set, so set 2 reads HOMEN2 and NORIBA2.
            Track(l.sign).SignLabels[1]->setCaption(q->FieldAsString("HOMEN" + k));
            Track(l.sign).SignLabels[2]->setCaption(q->FieldAsString("NORIBA" + k));
        }
        return;
    }
}

// Reads each sign's visibility and its label 2, so it has to run after those are set. A page whose
// sign is hidden gets "-" as its caption.
void TMainForm1::SetTimetableCaptions() {
    for (int n = 1; n <= 4; ++n) {
        TdxfOutlookGroup* page = Track(n).Page;
        if (Track(n).Sign->Visible()) page->setCaption(SJ("時刻表(") + Track(n).SignLabels[2]->Caption() + SJ("番線)"));
        else page->setCaption("-");
    }
}
