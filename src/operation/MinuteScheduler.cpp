// The clock event: departure announcements, chimes, door closing and the
// minute step that moves the boards on and dispatches trains.
#include "MainWindow1.h"
#include "RunningSteps.h"

#include "ClearPanel.h"
#include "Clock.h"
#include "DataWindow1.h"
#include "HiTimer.h"
#include "Image.h"
#include "LocalTime.h"
#include "Paths.h"
#include "PictureButton.h"
#include "Random.h"
#include "TrackConstants.h"

namespace {

// The part of a schedule line from byte 7 to its end; empty for a short line.
AnsiString FromByte7(const AnsiString& line) {
    // SubString clips the count to what is left, so a 10-byte line yields bytes 7 to 10 and a line
    // shorter than 7 bytes yields empty text.
    return line.Length() < 7 ? AnsiString() : line.SubString(7, line.Length());
}

} // namespace

// Uses the record the track's train query is on at the time of the call, so callers move the query
// first.
void LoadTrainPicture(TMainForm1& f, int n) {
    TQuery* types = DataForm1->TrainQueryOf(n);
    TdxfPictureButton* train = f.Track(n).Train;
    const AnsiString image = types->FieldAsString("IMAGE");
    // IMAGE comes from data, so it is checked as a single path part before it is joined into the
    // file path.
    CheckPathPart(image);
    train->LoadFromFile(f.AppDir + "/Train/" + image + ".dat");
    train->setHint(types->FieldAsString("TYPE"));
    train->Hide();
    // The button takes the width of the picture just loaded.
    train->setWidth(train->PictureWidth());
    train->Show();
}

// Runs once per second of the clock but acts only at seconds 48, 53, 56 and 0, returning at once
// for every other second. The first three act on trains already standing at a platform; second 0
// runs the minute step that updates the boards and starts trains.
void TMainForm1::Clock1ClockTime(TObject* Sender, unsigned short Hour, unsigned short Min, unsigned short Sec) {
    switch (Sec) {
    // Second 48 announces by voice each track whose motion timer is off and whose next-train label
    // has Tag 1, which is set when an arrival minute matched. It does this only while S02 is
    // checked.
    case 48:
        for (int n = 1; n <= 4; ++n)
            if (!Track(n).Timer->Enabled() && Track(n).BoardLabels[1]->Tag() == 1 && S02->Checked())
                RunVoice(n, Sender);
        return;
    // Second 53 plays closeN.wav on the first player of the same standing tracks. PlaySoundStep
    // drops it when S01 is unchecked.
    case 53:
        for (int n = 1; n <= 4; ++n)
            if (!Track(n).Timer->Enabled() && Track(n).BoardLabels[1]->Tag() == 1)
                PlaySoundStep(*this, Track(n).Players[0], AppDir + "/Sound/close" + IntToStr(n) + ".wav");
        return;
    // Second 56 starts the closing animation (mode 1) on tracks 2 and 4, but only where the door
    // overlay still sits at the train's left edge. StopEvent puts it there when the train stops,
    // and a departure minute moves it to kParkedLeft.
    case 56:
        for (int n : {2, 4})
            if (Track(n).Door->Left() == Track(n).Train->Left()) StartDoors(*this, n, 1);
        return;
    // Second 0 falls through to the minute step below.
    case 0: break;
    default: return;
    }

    const AnsiString now = ClockText(Hour, Min);
    // Every track's first board label shows the new minute.
    for (TrackControls& t : Tracks) t.BoardLabels[0]->setCaption(now);

    // One flag per track, indexed n - 1, so an arrival and a departure in the same minute can both
    // be handled after the scans.
    bool arrivalDue[4] = {false, false, false, false};
    bool departureDue[4] = {false, false, false, false};
    // Every track starts the minute as not passing. Only a passing-schedule line that matches this
    // minute clears the flag, and TrainMotionTick reads it to choose the passing run.
    for (int n = 1; n <= 4; ++n) *Track(n).NoPassing = true;

    for (int n = 1; n <= 4; ++n) {
        TLabel* next = Track(n).BoardLabels[1];
        const TStringList& stops = *DataForm1->StopScheduleOf(n);
        for (int k = 0; k < stops.Count(); ++k) {
            const AnsiString& line = stops[k];
            // A stop line arrives when its bytes 1-5 equal the clock text. Tag 1 marks the track
            // as having a train due at the platform, which the second-48 and second-53 steps test.
            if (line.SubString(1, 5) == now) {
                arrivalDue[n - 1] = true;
                next->setTag(1);
            }
            // A stop line departs when bytes 7-11 equal the clock text. The next two lines, from
            // byte 7 on, become the captions of the second and third board labels.
            if (line.SubString(7, 5) == now) {
                departureDue[n - 1] = true;
                next->setTag(0);
                next->setVisible(true);
                next->setCaption(FromByte7(stops[k + 1]));
                Track(n).BoardLabels[2]->setCaption(FromByte7(stops[k + 2]));
            }
        }
        const TStringList& passing = *DataForm1->PassScheduleOf(n);
        for (int k = 0; k < passing.Count(); ++k)
            if (passing[k].SubString(1, 5) == now) *Track(n).NoPassing = false;
        // Turn schedules are scanned only when Query0's END field is not empty. They can raise the
        // arrival and departure flags, but they never change the boards.
        if (!DataForm1->Query0->FieldAsString("END").IsEmpty()) {
            const TStringList& turns = *DataForm1->TurnScheduleOf(n);
            for (int k = 0; k < turns.Count(); ++k) {
                if (turns[k].SubString(1, 5) == now) arrivalDue[n - 1] = true;
                if (turns[k].SubString(7, 5) == now) departureDue[n - 1] = true;
            }
        }
        // An arrival starts an approach run. A departure gives the train picture a new Tag and
        // moves the door overlay of tracks 2 and 4 to kParkedLeft.
        if (arrivalDue[n - 1]) DispatchTrain(n, false);
        if (departureDue[n - 1]) {
            Track(n).Train->setTag(1 + R(n == 1 || n == 3 ? 5 : 3));
            if (n == 2 || n == 4) Track(n).Door->setLeft(kParkedLeft);
        }
        // Checked last, so a passing run loads its picture and restarts the timer after any
        // arrival in the same minute.
        if (!*Track(n).NoPassing) DispatchTrain(n, true);
    }
}

// Picks a random train type from the track's query by going to the first record and moving by
// R(count). It plays the sound, loads the picture, places the train beyond the panel edge it comes
// from and starts the motion timer in approach mode.
void TMainForm1::DispatchTrain(int n, bool passing) {
    TQuery* types = DataForm1->TrainQueryOf(n);
    types->First();
    types->MoveBy(R(types->RecordCount()));

    if (passing) PlaySoundStep(*this, Track(n).Players[0], AppDir + "/Sound/exp.wav");
    else PlayNamedSound(*this, Track(n).Players[0], types->FieldAsString("SOUND"), "_s.wav");

    LoadTrainPicture(*this, n);
    TdxfPictureButton* train = Track(n).Train;
    // Only an arriving train on tracks 2 or 4 gets door frames, and its overlays take the train's
    // width.
    if (!passing && (n == 2 || n == 4)) {
        LoadDoorFrames(*this, n);
        Track(n).Door->setWidth(train->Width());
        Track(n).DoorSurface->setWidth(train->Width());
    }

    // Starts at least 2500 px plus the train's width outside the panel. For example, with r = 0
    // and a 300 px train running right, the left edge is -300 - 2500 = -2800.
    const int r = R(passing ? 2000 : 1000);
    if (*Track(n).RunsRight) train->setLeft(-train->Width() - 2500 - 2 * r);
    else train->setLeft(Panel03->Width() + 2500 + 2 * r);

    TLMDHiTimer* motion = Track(n).Timer;
    // Tag 0 makes TrainMotionTick read the arrival table. A passing run ignores the Tag because
    // NoPassing is false.
    motion->setTag(0);
    motion->setEnabled(true);
    if (S02->Checked()) RunVoice(n, Clock1);
}
