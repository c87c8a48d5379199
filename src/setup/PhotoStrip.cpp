// The station photo strip and its menu.
#include "MainWindow1.h"

void TMainForm1::CreatePhotoStrip() {}
void TMainForm1::P01Click(TObject*) {}
void TMainForm1::P02Click(TObject*) {}
void TMainForm1::P04_1Click(TObject*) {}
void TMainForm1::P04_2Click(TObject*) {}
void TMainForm1::P06Click(TObject*) {}
void TMainForm1::VIkThumb1SelectFile(TObject*, const AnsiString&, const AnsiString&, int, int, int, int, int, int) {}
