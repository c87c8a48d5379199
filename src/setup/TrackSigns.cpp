// The four track signs above the tracks.
#include "MainWindow1.h"

namespace {
const char* const kSignFont = "HGP創英角ｺﾞｼｯｸUB";

// Each label starts as a 0×0 box at the given corner, with the sign font in the given height and
// colour.
TLabel* SignLabel(TMainForm1& f, TPanel* sign, int left, int top, int height, TColor color) {
    auto* l = f.Create<TLabel>(sign);
    l->SetBounds(left, top, 0, 0);
    TFont font;
    font.Name = kSignFont;
    font.Height = height;
    font.Color = color;
    l->setFont(font);
    return l;
}
} // namespace

// Builds four 196×24 white signs across GradBox6, track n's at lefts[n - 1]; each carries a 44×22
// shape, painted in the line colour by ShowStationSign, with the white track number and のりば on it
// and the black line and direction labels from column 48.
void TMainForm1::CreateTrackSigns() {
    const int lefts[4] = {4, 200, 590, 786};
    for (int n = 1; n <= 4; ++n) {
        auto* sign = Create<TPanel>(GradBox6);
        sign->SetBounds(lefts[n - 1], 5, 196, 24);
        sign->setColor(clWhite);
        auto* shape = Create<TShape>(sign);
        shape->SetBounds(1, 1, 44, 22);
        shape->setPenClear(true);
        TLabel* number = SignLabel(*this, sign, 4, 2, 19, clWhite);
        TLabel* noriba = SignLabel(*this, sign, 18, 2, 9, clWhite);
        // Its text ends a column short of the shape's edge, where white on
        // the white sign would be lost.
        noriba->setAutoSize(false);
        noriba->SetBounds(18, 2, 26, 20);
        noriba->setCaption(SJ("のりば"));
        TLabel* line = SignLabel(*this, sign, 48, 1, 8, clBlack);
        TLabel* direction = SignLabel(*this, sign, 48, 11, 11, clBlack);
        // Each sign's controls go into its named Info0n fields and, below, into Track(n), so code
        // can reach them either way; n runs only from 1 to 4, so default is track 4.
        switch (n) {
        case 1:
            Info01 = sign;
            Info01_00 = shape;
            Info01_01 = line;
            Info01_02 = direction;
            Info01_03 = number;
            Info01_04 = noriba;
            break;
        case 2:
            Info02 = sign;
            Info02_00 = shape;
            Info02_01 = line;
            Info02_02 = direction;
            Info02_03 = number;
            Info02_04 = noriba;
            break;
        case 3:
            Info03 = sign;
            Info03_00 = shape;
            Info03_01 = line;
            Info03_02 = direction;
            Info03_03 = number;
            Info03_04 = noriba;
            break;
        default:
            Info04 = sign;
            Info04_00 = shape;
            Info04_01 = line;
            Info04_02 = direction;
            Info04_03 = number;
            Info04_04 = noriba;
            break;
        }
        TrackControls& t = Track(n);
        t.Sign = sign;
        t.SignShape = shape;
        // SignLabels keeps the order line, direction, number, のりば, not the order of creation.
        t.SignLabels = {line, direction, number, noriba};
    }
}
