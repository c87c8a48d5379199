// The four departure boards: clock, next train and the train after next.
#include "MainWindow1.h"

namespace {

// A line of the board, fixed in size: on its own background, or transparent
// when back is clNone.
constexpr TColor clNone = 0x1FFFFFFF;

TLabel* boardLabel(TMainForm1* f, TPanel* board, int l, int t, int w, int h, TColor text, TColor back) {
    TLabel* lab = f->Create<TLabel>(board);
    TFont font;
    font.Height = 11;
    font.Color = text;
    lab->setFont(font);
    lab->setAutoSize(false);
    if (back != clNone) {
        lab->setTransparent(false);
        lab->setColor(back);
    }
    lab->SetBounds(l, t, w, h);
    return lab;
}

} // namespace

void TMainForm1::CreateDepartureBoards() {
    const int lefts[4] = {10, 206, 588, 784};
    struct Parts {
        TPanel*& panel;
        TShape *&face, *&frame1, *&frame2;
        TLabel *&clock, *&next, *&after;
    };
    Parts parts[4] = {
        {Info05, Info05_1, Info05_6, Info05_5, Info05_2, Info05_3, Info05_4},
        {Info06, Info06_1, Info06_6, Info06_5, Info06_2, Info06_3, Info06_4},
        {Info07, Info07_1, Info07_6, Info07_5, Info07_2, Info07_3, Info07_4},
        {Info08, Info08_1, Info08_6, Info08_5, Info08_2, Info08_3, Info08_4},
    };
    for (int i = 0; i < 4; ++i) {
        Parts& p = parts[i];
        p.panel = Create<TPanel>(GradBox6);
        p.panel->SetBounds(lefts[i], 30, 192, 29);
        p.panel->setColor(clSilver);
        // From back to front: face, clock frame, train lines frame, after next, clock, next train.
        p.face = Create<TShape>(p.panel, TShape::Kind::RoundRect);
        p.face->SetBounds(2, 2, 189, 26);
        p.face->setBrushColor(0x1E1E1E);
        p.face->setPenClear(true);
        p.frame1 = Create<TShape>(p.panel);
        p.frame1->SetBounds(159, 5, 29, 11);
        p.frame1->setBrushColor(0x3C3C3C);
        p.frame1->setPenColor(clGray);
        p.frame2 = Create<TShape>(p.panel);
        p.frame2->SetBounds(5, 4, 152, 20);
        p.frame2->setBrushColor(0x3C3C3C);
        p.frame2->setPenColor(0x464646);
        p.after = boardLabel(this, p.panel, 7, 15, 149, 10, 0x80FF80, 0x3C3C3C);
        // The clock keeps inside its frame's outline.
        p.clock = boardLabel(this, p.panel, 161, 6, 26, 9, clRed, clNone);
        p.next = boardLabel(this, p.panel, 7, 5, 149, 10, 0x80FFFF, 0x3C3C3C);
        p.after->setCaption(SJ("00:00 調整中"));
        p.next->setCaption(SJ("00:00 調整中"));
        p.clock->setCaption("00:00");
        Tracks[i].Board = p.panel;
        Tracks[i].BoardLabels = {p.clock, p.next, p.after};
    }
}
