// The bottom bar.
#include "MainWindow1.h"

void TMainForm1::CreateBottomBar() {}
void TMainForm1::FadeButton0Click(TObject*) {}
void TMainForm1::FadeButton1Click(TObject*) {}
void TMainForm1::FadeButton4Click(TObject*) {}
void TMainForm1::FadeButton5Click(TObject*) {}
