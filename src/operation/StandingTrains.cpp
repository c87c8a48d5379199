// Trains standing at the platform after a load.
#include "MainWindow1.h"

void TMainForm1::Button2Click(TObject*) {}
