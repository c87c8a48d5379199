// The four track signs.
#include "MainWindow1.h"

void TMainForm1::CreateTrackSigns() {}
