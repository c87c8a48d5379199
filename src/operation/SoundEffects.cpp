// End-of-sound handlers of the players.
#include "MainWindow1.h"

void TMainForm1::MediaPlayerNotify(int, TObject*) {}
