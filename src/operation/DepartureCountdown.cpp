// Departure countdown and board blink.
#include "MainWindow1.h"

void TMainForm1::Train00tTimer(TObject*) {}
void TMainForm1::Timer1Timer(TObject*) {}
