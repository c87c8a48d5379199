// Train motion.
#include "MainWindow1.h"

void TMainForm1::TrainMotionTick(int, TObject*) {}
