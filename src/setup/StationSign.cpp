// Station sign: the current and neighbouring station names.
#include "MainWindow1.h"

void TMainForm1::CreateStationSign() {}
