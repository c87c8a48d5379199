// The loading panel with its progress bar and the scroll box of the track view.
#include "MainWindow1.h"

void TMainForm1::CreateLoadingPanel() {}
