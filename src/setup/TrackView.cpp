// The track view and the timetable pages.
#include "MainWindow1.h"

void TMainForm1::CreateTrackView() {}
void TMainForm1::CreateTimetablePages() {}
