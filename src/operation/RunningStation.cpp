// The components of the running station: clock, timers and sound players.
#include "MainWindow1.h"

#include "Clock.h"
#include "HiTimer.h"
#include "LocalTime.h"
#include "MediaPlayer.h"
#include "PictureButton.h"

void TMainForm1::CreateClock() {
    // The bevel frames the clock with a 2 px margin on each side: it is 116 px square at 434,214,
    // and the clock is 112 px square at 436,216.
    Bevel1 = Create<TBevel>(GradBox6);
    Bevel1->SetBounds(434, 214, 116, 116);
    Bevel1->setRaised(true);
    Clock1 = Create<TClock>(GradBox6);
    Clock1->SetBounds(436, 216, 112, 112);
    // Each clock tick goes to Clock1ClockTime, the minute scheduler.
    Clock1->OnClockTime = [this](TObject* s, unsigned short h, unsigned short m, unsigned short sec) {
        Clock1ClockTime(s, h, m, sec);
    };
    Clock1->OnClick = [this](TObject* s) { Clock1Click(s); };
}

void TMainForm1::CreateRunningStation() {
    // One motion timer per track. Tracks is indexed from 0, so Train01t becomes Tracks[0].Timer.
    // They stay off here; DispatchTrain enables them, and TrainMotionTick changes the 10 ms
    // interval as trains brake and accelerate.
    Train01t = Create<TLMDHiTimer>();
    Train02t = Create<TLMDHiTimer>();
    Train03t = Create<TLMDHiTimer>();
    Train04t = Create<TLMDHiTimer>();
    Train01t->OnTimer = [this](TObject* s) { Train01tTimer(s); };
    Train02t->OnTimer = [this](TObject* s) { Train02tTimer(s); };
    Train03t->OnTimer = [this](TObject* s) { Train03tTimer(s); };
    Train04t->OnTimer = [this](TObject* s) { Train04tTimer(s); };
    const std::array timers{Train01t, Train02t, Train03t, Train04t};
    for (int i = 0; i < 4; ++i) {
        timers[i]->setInterval(10);
        Tracks[i].Timer = timers[i];
    }

    // The countdown and the blink run from start-up to the end.
    Train00t = Create<TLMDHiTimer>();
    // Train00t (1400 ms) and Timer1 (500 ms) are enabled at creation, unlike the motion and door
    // timers.
    Train00t->setInterval(1400);
    Train00t->OnTimer = [this](TObject* s) { Train00tTimer(s); };
    Train00t->setEnabled(true);
    Timer1 = Create<TLMDHiTimer>();
    Timer1->setInterval(500);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Timer1->setEnabled(true);

    // Only tracks 2 and 4 have door timers, at 150 ms per animation step.
    Door02t = Create<TLMDHiTimer>();
    Door04t = Create<TLMDHiTimer>();
    Door02t->setInterval(150);
    Door04t->setInterval(150);
    Door02t->OnTimer = [this](TObject* s) { Door02tTimer(s); };
    Door04t->OnTimer = [this](TObject* s) { Door04tTimer(s); };
    Tracks[1].DoorTimer = Door02t;
    Tracks[3].DoorTimer = Door04t;

    MediaPlayer1 = Create<TMediaPlayer>();
    MediaPlayer2 = Create<TMediaPlayer>();
    MediaPlayer3 = Create<TMediaPlayer>();
    MediaPlayer4 = Create<TMediaPlayer>();
    MediaPlayer5 = Create<TMediaPlayer>();
    MediaPlayer6 = Create<TMediaPlayer>();
    MediaPlayer7 = Create<TMediaPlayer>();
    MediaPlayer8 = Create<TMediaPlayer>();
    // Each track has two players that share one notify handler. Players[0] plays the arrival,
    // closing and passing sounds; Players[1] plays the door-opening sound in SoundsAtTrainStop.
    MediaPlayer1->OnNotify = MediaPlayer5->OnNotify = [this](TObject* s) { MediaPlayer1Notify(s); };
    MediaPlayer2->OnNotify = MediaPlayer6->OnNotify = [this](TObject* s) { MediaPlayer2Notify(s); };
    MediaPlayer3->OnNotify = MediaPlayer7->OnNotify = [this](TObject* s) { MediaPlayer3Notify(s); };
    MediaPlayer4->OnNotify = MediaPlayer8->OnNotify = [this](TObject* s) { MediaPlayer4Notify(s); };
    Tracks[0].Players = {MediaPlayer1, MediaPlayer5};
    Tracks[1].Players = {MediaPlayer2, MediaPlayer6};
    Tracks[2].Players = {MediaPlayer3, MediaPlayer7};
    Tracks[3].Players = {MediaPlayer4, MediaPlayer8};
}

// The boards show the current time before the clock's first tick.
void TMainForm1::StartUpHintsAndClocks() {
    for (TrackControls& t : Tracks) t.Train->setShowHint(true);
    const AnsiString clock = ClockText();
    for (TrackControls& t : Tracks) t.BoardLabels[0]->setCaption(clock);
}

// Turning off the clock's auto update stops further Clock1ClockTime calls, and disabling the
// motion timers freezes every train.
void TMainForm1::CloseSoundsAndMotion() {
    MediaPlayer1->Close();
    Clock1->setAutoUpdate(false);
    for (TrackControls& t : Tracks) t.Timer->setEnabled(false);
}
