// Platform announcements: each track speaks the case that fits its state.
#include "AnnouncementText.h"
#include "Clock.h"
#include "DataWindow1.h"
#include "DirectSS.h"
#include "HiTimer.h"
#include "LocalTime.h"
#include "MainWindow1.h"
#include "VoiceWindow1.h"

namespace {

// The clock event passes the clock as sender: then the second is the event's
// own; any other caller gets the second of the current local time.
int clockSecond(TMainForm1& f, TObject* sender) {
    if (sender && sender == f.Clock1) return f.Clock1->Sec();
    return LocalTime::Now().Sec;
}

void announce(TMainForm1& f, int n, TObject* sender) {
    TDirectSS* speech = VoiceForm1->ControlOf(n);
    f.SelectVoice(speech);
    AnsiString text;
    const bool japanese = f.S04->Checked(), english = f.S05->Checked();
    if (japanese || english) {
        TrackState state;
        state.motionOn = f.Track(n).Timer->Enabled();
        state.boardDue = f.Track(n).BoardLabels[1]->Tag();
        state.noPassing = *f.Track(n).NoPassing;
        state.second = clockSecond(f, sender);
        const AnnouncementCase c = ChooseAnnouncement(state);

        AnnouncementWords w;
        w.track = n;
        w.trackNumber = f.Track(n).SignLabels[2]->Caption();
        w.destination = DestinationOf(f.Track(n).BoardLabels[1]->Caption());
        w.stationName = f.NowEki;
        w.stationNameE = f.Info00_02->Caption();
        w.nameAheadE = (*f.Track(n).RunsRight ? f.Info00_06 : f.Info00_04)->Caption();
        w.stationField = [](const AnsiString& field) { return DataForm1->Query0->FieldAsString(field); };

        if (japanese) text = JapaneseAnnouncement(c, w);
        if (english) text = EnglishAnnouncement(c, w);
    }
    speech->Speak(text.ToWide());
}

} // namespace

void TMainForm1::Voice1Click(TObject* Sender) { announce(*this, 1, Sender); }
void TMainForm1::Voice2Click(TObject* Sender) { announce(*this, 2, Sender); }
void TMainForm1::Voice3Click(TObject* Sender) { announce(*this, 3, Sender); }
void TMainForm1::Voice4Click(TObject* Sender) { announce(*this, 4, Sender); }
