// The loading panel: "Now Loading..." with its progress bar, covered by the
// scroll box of the track view except while a station loads.
#include "MainWindow1.h"

#include "ProgressBar.h"
#include "ScrollBox.h"

void TMainForm1::CreateLoadingPanel() {
    Panel00 = Create<TPanel>(GradBox6);
    Panel00->SetBounds(4, 32, 978, 156);
    Panel00->setColor(clBlack);
    TFont f;
    f.Height = 11;
    f.Color = clWhite;
    Panel00->setFont(f);
    Panel00->setCaption("Now Loading...");
    ProgressBar1 = Create<TdxfProgressBar>(Panel00);
    ProgressBar1->SetBounds(408, 88, 160, 8);
    ProgressBar1->setRange(0, 16);
    ProgressBar1->setStep(1);
    ProgressBar1->setColors(0x464646, clWhite);
    ScrollBox1 = Create<TLMDScrollBox>(Panel00);
    ScrollBox1->SetBounds(8, 24, 962, 126);
}
