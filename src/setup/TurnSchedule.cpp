// Schedules of the trains that end their run here.
#include "MainWindow1.h"

void TMainForm1::BuildTurnSchedules() {}
