// Overrides for the special stations.
#include "MainWindow1.h"

void TMainForm1::Button1Click(TObject*) {}
