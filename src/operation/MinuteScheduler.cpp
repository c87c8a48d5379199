// The clock event and the minute scheduler.
#include "MainWindow1.h"

void TMainForm1::Clock1ClockTime(TObject*, unsigned short, unsigned short, unsigned short) {}
void TMainForm1::DispatchTrain(int, bool) {}
