// Platform tiles, layout codes and timetable captions.
#include "MainWindow1.h"

void TMainForm1::DrawPlatformTiles() {}
void TMainForm1::ApplyPlatformLayout() {}
void TMainForm1::SetTimetableCaptions() {}
