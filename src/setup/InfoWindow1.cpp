/*
 * Builds the about box: a white lowered panel with the logo, a credit line, and the support mail
 * and maker site, each covered by a flat button, plus a close button. The form records itself in
 * InfoForm1 at the start of construction. The mail and site buttons pass their addresses to
 * ShellOpen, and the close button closes the form.
 */
#include "InfoWindow1.h"

#include "Accelerator.h"
#include "Addresses.h"
#include "Dialogs.h"
#include "MainWindow1.h"
#include "StaticImage.h"

TInfoForm1* InfoForm1 = nullptr;

TInfoForm1::TInfoForm1(TComponent* Owner) : TForm(Owner) {
    // Set before the children are built, so InfoForm1 already points here while construction runs.
    InfoForm1 = this;
    setName("InfoForm1");
    setCaption(SJ("ﾄﾞﾗﾝｾﾞﾙII V.05.02.03"));
    setBorderStyle(TBorderStyle::bsToolWindow);
    setClientSize(248, 128);
    setPositionCentered(true);
    TFont f;
    f.Height = 12;
    setFont(f);

    Panel1 = Create<TPanel>(this);
    Panel1->SetBounds(0, 0, 248, 128);
    Panel1->setColor(clWhite);
    Panel1->setBevelOuter(TPanel::Bevel::Lowered);
    Panel1->setBevelWidth(2);

    Image1 = Create<TStaticImage>(Panel1);
    Image1->SetBounds(8, 4, 200, 54);
    // The logo is loaded only when the main form exists, since the file path comes from its
    // AppDir.
    if (MainForm1) Image1->LoadFromFile(MainForm1->AppDir + "/Form/Logo.png");

    TFont small;
    small.Height = 11;
    Label1 = Create<TLabel>(Panel1);
    Label1->setAutoSize(false);
    Label1->SetBounds(44, 52, 201, 11);
    small.Color = clBlue;
    Label1->setFont(small);
    Label1->setCaption("PROGRAMMED BY TALVENOR LAB");

    small.Color = RGBColor(255, 128, 0);
    Label3 = Create<TLabel>(Panel1);
    Label3->SetBounds(70, 69, 0, 11);
    Label3->setFont(small);
    Label3->setCaption(AnsiString("mail : ") + addresses::kSupportMail);
    // The flat button covers the mail text (label from x = 70, button from 65 to 185), so a click
    // on the text sends mail; the site below follows the same pattern at 76 to 172.
    SpeedButton3 = Create<TSpeedButton>(Panel1);
    SpeedButton3->SetBounds(65, 69, 120, 11);
    SpeedButton3->setFlat(true);
    SpeedButton3->setHint(SJ("作者にメールを送る"));
    SpeedButton3->setShowHint(true);
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };

    Label2 = Create<TLabel>(Panel1);
    Label2->SetBounds(81, 86, 0, 11);
    Label2->setFont(small);
    Label2->setCaption(AnsiString("url : ") + addresses::kMakerSite);
    SpeedButton1 = Create<TSpeedButton>(Panel1);
    SpeedButton1->SetBounds(76, 86, 96, 11);
    SpeedButton1->setFlat(true);
    SpeedButton1->setHint(SJ("作者のサイトへどうぞ"));
    SpeedButton1->setShowHint(true);
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };

    SpeedButton2 = Create<TSpeedButton>(Panel1);
    SpeedButton2->SetBounds(85, 104, 77, 16);
    SpeedButton2->setFlat(false);
    SpeedButton2->setHandCursor(false);
    SpeedButton2->setCaption("CLOSE (&X)");
    SpeedButton2->setHint(SJ(" 閉じる"));
    SpeedButton2->setShowHint(true);
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    BindCaptionAccelerator(this, SpeedButton2);
}

TInfoForm1::~TInfoForm1() {
    // Cleared only while the global still refers to this instance.
    if (InfoForm1 == this) InfoForm1 = nullptr;
}

void TInfoForm1::SpeedButton1Click(TObject*) { ShellOpen(addresses::kMakerSite); }

void TInfoForm1::SpeedButton2Click(TObject*) { Close(); }

// The MailTo: prefix has the desktop open a mail program addressed to the support mail.
void TInfoForm1::SpeedButton3Click(TObject*) { ShellOpen(AnsiString("MailTo:") + addresses::kSupportMail); }
