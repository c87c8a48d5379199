// Departure countdown and board blink.
#include "MainWindow1.h"
#include "RunningSteps.h"

#include "DataWindow1.h"
#include "HiTimer.h"
#include "PictureButton.h"

void TMainForm1::Train00tTimer(TObject*) {
    for (int n = 1; n <= 4; ++n) {
        TdxfPictureButton* train = Track(n).Train;
        // A Tag of 0 or less means no countdown. Each tick takes one off, and only the tick that
        // reaches 0 plays the sound and starts the motion timer with Tag 1.
        if (train->Tag() <= 0) continue;
        train->setTag(train->Tag() - 1);
        if (train->Tag() > 0) continue;
        PlayNamedSound(*this, Track(n).Players[0], DataForm1->TrainQueryOf(n)->FieldAsString("SOUND"), "_r.wav");
        TLMDHiTimer* motion = Track(n).Timer;
        motion->setTag(1);
        motion->setEnabled(true);
    }
}

void TMainForm1::Timer1Timer(TObject*) {
    for (int n = 1; n <= 4; ++n) {
        TLabel* next = Track(n).BoardLabels[1];
        // Only a next-train line with Tag 1 blinks, its visibility flipping on each tick.
        if (next->Tag() == 1) next->setVisible(!next->Visible());
    }
}
