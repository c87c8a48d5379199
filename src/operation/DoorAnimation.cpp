// Door animation of tracks 2 and 4.
#include "MainWindow1.h"

void TMainForm1::DoorTick(int, TObject*) {}
