// Stop and passing schedules and the first fill of the boards.
#include "MainWindow1.h"

void TMainForm1::BuildStopSchedule(int) {}
void TMainForm1::FillDepartureBoard(int) {}
void TMainForm1::BuildPassSchedule(int) {}
