// Platform announcements.
#include "MainWindow1.h"

void TMainForm1::Voice1Click(TObject*) {}
void TMainForm1::Voice2Click(TObject*) {}
void TMainForm1::Voice3Click(TObject*) {}
void TMainForm1::Voice4Click(TObject*) {}
