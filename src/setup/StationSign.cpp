// Station sign: the current and neighbouring station names, with the buttons
// laid over them, and the transfer list.
#include "MainWindow1.h"

#include "MultiColComboBox.h"

namespace {

const char* const kSignFont = "HGP創英角ｺﾞｼｯｸUB";

// A width of 0 turns AutoSize on, as for the two arrow labels, so the caption sets the size; any
// other width keeps the given box and the alignment places the text in it.
TLabel* SignLabel(TMainForm1& f, TPanel* sign, int left, int top, int width, int height, int fontHeight,
                  TAlignment align) {
    auto* l = f.Create<TLabel>(sign);
    TFont font;
    font.Name = kSignFont;
    font.Height = fontHeight;
    l->setFont(font);
    l->setAutoSize(width == 0);
    l->setAlignment(align);
    l->SetBounds(left, top, width, height);
    return l;
}

// A bar 6 wide and 64 high from row 1, with no pen; ShowStationSign paints its brush in the line
// colour.
TShape* ColourBar(TMainForm1& f, TPanel* sign, int left) {
    auto* s = f.Create<TShape>(sign);
    s->SetBounds(left, 1, 6, 64);
    s->setPenClear(true);
    return s;
}

TSpeedButton* SignButton(TMainForm1& f, TPanel* sign, int left, int top, int width, int height, const AnsiString& hint,
                         TNotifyEvent click) {
    auto* b = f.Create<TSpeedButton>(sign);
    b->SetBounds(left, top, width, height);
    b->setFlat(true);
    b->setHint(hint);
    b->setShowHint(true);
    b->setHandCursor(true);
    b->OnClick = std::move(click);
    return b;
}

} // namespace

// The 180×65 white sign has colour bars at 1 and 174 framing the labels from 8 to 172: the station
// names on top, the left neighbour from 8 and the right one from 89 below, each with an arrow
// label under it.
void TMainForm1::CreateStationSign() {
    using A = TAlignment;
    Info00 = Create<TPanel>(GradBox6);
    Info00->SetBounds(403, 3, 180, 65);
    Info00->setColor(clWhite);
    Info00_07 = ColourBar(*this, Info00, 1);
    Info00_08 = ColourBar(*this, Info00, 174);
    Info00_01 = SignLabel(*this, Info00, 8, 4, 164, 18, 17, A::taCenter);
    Info00_02 = SignLabel(*this, Info00, 8, 22, 164, 8, 9, A::taCenter);
    // The neighbours' Japanese names stand at 33, so that their 12 rows end
    // above the English names at 45.
    Info00_03 = SignLabel(*this, Info00, 8, 33, 82, 12, 9, A::taLeftJustify);
    Info00_04 = SignLabel(*this, Info00, 8, 45, 82, 8, 8, A::taLeftJustify);
    Info00_04_1 = SignLabel(*this, Info00, 8, 53, 0, 0, 8, A::taLeftJustify);
    Info00_04_1->setCaption(SJ("←"));
    Info00_05 = SignLabel(*this, Info00, 89, 33, 82, 12, 9, A::taRightJustify);
    Info00_06 = SignLabel(*this, Info00, 89, 45, 82, 8, 8, A::taRightJustify);
    Info00_06_1 = SignLabel(*this, Info00, 161, 53, 0, 0, 8, A::taLeftJustify);
    Info00_06_1->setCaption(SJ("→"));

    // The left button covers the left neighbour from 7 to 89 and rows 33 to 65, the right one 91
    // to 173 from row 31, and the top one the station names; the neighbour handlers act only on a
    // name shown in black, the top one pops up the station menu.
    Info00_10 = SignButton(*this, Info00, 7, 33, 82, 32, SJ("駅の移動"), [this](TObject* s) { Info00_10Click(s); });
    Info00_11 = SignButton(*this, Info00, 91, 31, 82, 34, SJ("駅の移動"), [this](TObject* s) { Info00_11Click(s); });
    Info00_15 =
        SignButton(*this, Info00, 7, 1, 166, 31, SJ("駅のダイレクト移動"), [this](TObject* s) { Info00_15Click(s); });

    // Its three columns hold line, station and remark as ListTransferLines adds them;
    // MultiColComboBox1Change reads columns 0 and 1 back as NowRosen and NowEki.
    MultiColComboBox1 = Create<TMultiColComboBox>(GradBox6);
    MultiColComboBox1->SetBounds(436, 194, 114, 21);
    MultiColComboBox1->setColumnWidths({94, 100, 122});
    MultiColComboBox1->setHint(SJ("乗り換え"));
    MultiColComboBox1->setShowHint(true);
    MultiColComboBox1->setHandCursor(true);
    MultiColComboBox1->OnChange = [this](TObject* s) { MultiColComboBox1Change(s); };
}
