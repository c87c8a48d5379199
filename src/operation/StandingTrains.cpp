// Trains standing at the platform after a load: every train whose arrival
// minute is the current minute is placed at its stop position.
#include "MainWindow1.h"
#include "RunningSteps.h"

#include "ClearPanel.h"
#include "DataWindow1.h"
#include "HiTimer.h"
#include "Image.h"
#include "LocalTime.h"
#include "PictureButton.h"
#include "Random.h"

// Puts every train whose arrival minute is the current minute straight at its stop position, with
// no approach run. The timer is off and the label Tag is 1, so the second-48 and second-53 steps
// treat it as standing. The query moves by R(count) from its current record, not from the first,
// and for tracks 2 and 4 the door overlay is aligned with the train and drawn fully open.
void TMainForm1::Button2Click(TObject* Sender) {
    const AnsiString now = ClockText();
    for (int n = 1; n <= 4; ++n) {
        const TStringList& stops = *DataForm1->StopScheduleOf(n);
        for (int k = 0; k < stops.Count(); ++k) {
            if (stops[k].SubString(1, 5) != now) continue;
            Track(n).Timer->setEnabled(false);
            Track(n).BoardLabels[1]->setTag(1);
            TQuery* types = DataForm1->TrainQueryOf(n);
            types->MoveBy(R(types->RecordCount()));
            LoadTrainPicture(*this, n);
            TdxfPictureButton* train = Track(n).Train;
            train->setLeft(StopLeft(*this, n));
            if (n == 2 || n == 4) {
                LoadDoorFrames(*this, n);
                Track(n).Door->setWidth(train->Width());
                Track(n).DoorSurface->setWidth(train->Width());
                Track(n).Door->setLeft(train->Left());
                DrawDoorsOpen(*this, n);
            }
            if (S02->Checked()) RunVoice(n, Sender);
        }
    }
}
