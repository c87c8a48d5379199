// The station loader.
#include "MainWindow1.h"

void TMainForm1::Button0Click(TObject*) {}
