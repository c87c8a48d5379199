// The bottom bar.
#include "MainWindow1.h"

#include "Addresses.h"
#include "Dialogs.h"
#include "FadeButton.h"
#include "InfoWindow1.h"

// Builds the strip along the bottom of the form: a gradient box, the title label, and five buttons
// laid out from a spec table.
void TMainForm1::CreateBottomBar() {
    Info = Create<TGradBox>(this);
    Info->SetBounds(0, 336, 986, 21);
    Info->setBottomColor(RGBColor(0, 48, 24));
    Info->setTopColor(0x80FF00);

    Label1 = Create<TLabel>(this);
    Label1->setAutoSize(false);
    Label1->SetBounds(6, 342, 308, 11);
    TFont lf;
    lf.Height = 11;
    lf.Color = clWhite;
    Label1->setFont(lf);
    Label1->setTransparent(true);
    Label1->setCaption(SJ("ﾄﾞﾗﾝｾﾞﾙII ～TALVENOR SUBWAY Edition～ Ver.2005.02.03"));

    // Each spec holds the address of the form member that receives its button, so the one loop
    // both creates the buttons and fills the FadeButton fields.
    struct Spec {
        TPCVFadeButton** button;
        const char* caption;
        int left, width;
        AnsiString hint;
        TNotifyEvent click;
    };
    // The buttons sit side by side: MAP 758 to 818, SOUND 818 to 878, a 4-pixel gap, then SITE at
    // 882, INFO. at 922 and ? at 962, ending at 982 within the 986-wide bar.
    const Spec specs[] = {
        {&FadeButton2, "MAP", 758, 60, SJ("路線図表示"), [this](TObject* s) { SN_00Click(s); }},
        {&FadeButton1, "SOUND", 818, 60, SJ("サウンド設定"), [this](TObject* s) { FadeButton1Click(s); }},
        {&FadeButton5, "SITE", 882, 40, SJ("公式サイト"), [this](TObject* s) { FadeButton5Click(s); }},
        {&FadeButton0, "INFO.", 922, 40, SJ("ソフトウェア情報"), [this](TObject* s) { FadeButton0Click(s); }},
        {&FadeButton4, "?", 962, 20, SJ("ユーザーズガイド"), [this](TObject* s) { FadeButton4Click(s); }},
    };
    for (const Spec& s : specs) {
        TPCVFadeButton* b = Create<TPCVFadeButton>(this);
        b->SetBounds(s.left, 339, s.width, 15);
        b->setCaption(s.caption);
        b->setHint(s.hint);
        b->setShowHint(true);
        b->OnClick = s.click;
        *s.button = b;
    }
}

void TMainForm1::FadeButton0Click(TObject*) {
    // Nothing happens when the about box has not been created.
    if (InfoForm1) InfoForm1->ShowModal();
}

void TMainForm1::FadeButton1Click(TObject*) {
    TPoint p = GetCursorPos();
    // The sound menu opens at the mouse position.
    PopupMenu3->Popup(p.x, p.y);
}

void TMainForm1::FadeButton4Click(TObject*) { ShellOpen(AppDir + "/Readme.txt"); }

void TMainForm1::FadeButton5Click(TObject*) { ShellOpen(addresses::kOfficialPage); }
