// The station menu.
#include "MainWindow1.h"

void TMainForm1::CreateStationMenu() {}
