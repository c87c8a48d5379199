// Door animation of tracks 2 and 4: frames drawn on the overlay at the door
// offsets of the current train type.
#include "MainWindow1.h"
#include "RunningSteps.h"

#include "ClearPanel.h"
#include "CommaList.h"
#include "DataWindow1.h"
#include "HiTimer.h"
#include "Image.h"
#include "ImageList.h"
#include "Paths.h"
#include "TrackConstants.h"

namespace {

// Draws frame i of the track's list at (x, 0); a frame the list lacks draws nothing.
void DrawFrame(TMainForm1& f, int n, int frame, int x) {
    TImageList* frames = f.Track(n).DoorFrames;
    if (frame < frames->Count()) frames->Draw(f.Track(n).DoorSurface->Canvas(), x, 0, frame);
}

void ParkAndClear(TMainForm1& f, int n) {
    TClearPanel* door = f.Track(n).Door;
    door->setLeft(kParkedLeft);
    door->setChildGraphicsTrans(false);
    // Transparency is turned off while the surface is filled white, then turned back on.
    f.Track(n).DoorSurface->Canvas()->FillRect(0, 0, kDoorSurfaceWidth, kDoorSurfaceHeight, clWhite);
    door->setChildGraphicsTrans(true);
}

} // namespace

void LoadDoorFrames(TMainForm1& f, int n) {
    TImageList* frames = f.Track(n).DoorFrames;
    frames->Clear();
    const AnsiString image = DataForm1->TrainQueryOf(n)->FieldAsString("IMAGE");
    CheckPathPart(image);
    // Loads eleven frames, 0..10, the full range of indices that DoorTick and DrawDoorsOpen draw.
    for (int i = 0; i <= 10; ++i) frames->AddFromFile(f.AppDir + "/Train/Door/" + image + "_" + IntToStr(i) + ".dat");
}

std::vector<AnsiString> DoorOffsets(TMainForm1&, int n) {
    // ZAHYO holds the door x positions as a comma list, read again on every call.
    return SplitCommaList(DataForm1->TrainQueryOf(n)->FieldAsString("ZAHYO"));
}

void StartDoors(TMainForm1& f, int n, int mode) {
    *f.Track(n).DoorStep = 0;
    TLMDHiTimer* timer = f.Track(n).DoorTimer;
    // The timer's Tag holds the mode: DoorTick treats 0 as opening and any other value as closing.
    timer->setTag(mode);
    timer->setEnabled(true);
}

void DrawDoorsOpen(TMainForm1& f, int n) {
    const std::vector<AnsiString> offsets = DoorOffsets(f, n);
    TClearPanel* door = f.Track(n).Door;
    door->setChildGraphicsTrans(false);
    // Draws the open frame 10 at every door at once, with no animation.
    for (const AnsiString& x : offsets) DrawFrame(f, n, 10, x.ToInt());
    door->setChildGraphicsTrans(true);
}

void TMainForm1::DoorTick(int n, TObject*) {
    const std::vector<AnsiString> offsets = DoorOffsets(*this, n);
    TClearPanel* door = Track(n).Door;
    TLMDHiTimer* timer = Track(n).DoorTimer;
    int& step = *Track(n).DoorStep;
    const int s = step;
    door->setChildGraphicsTrans(false);
    // Opening: steps 0..8 draw frames 1..9, and step 9 draws the open frame 10 and stops the
    // timer.
    if (timer->Tag() == 0) {
        for (const AnsiString& item : offsets) {
            const int x = item.ToInt();
            if (s <= 8) {
                DrawFrame(*this, n, s + 1, x);
            } else if (s == 9) {
                DrawFrame(*this, n, 10, x);
                timer->setEnabled(false);
            }
        }
    } else {
        // Closing: steps 0..7 draw frames 9 down to 2, steps 8 and 9 draw nothing, step 10 draws
        // frame 1, and step 11 draws frame 0, stops the timer and parks the door.
        for (const AnsiString& item : offsets) {
            const int x = item.ToInt();
            if (s <= 7) {
                DrawFrame(*this, n, 9 - s, x);
            } else if (s == 10) {
                DrawFrame(*this, n, 1, x);
            } else if (s == 11) {
                DrawFrame(*this, n, 0, x);
                timer->setEnabled(false);
                ParkAndClear(*this, n);
            }
        }
    }
    door->setChildGraphicsTrans(true);
    // The step advances even on the tick that stops the timer; StartDoors resets it to 0.
    step = s + 1;
}
