// Sound effects: the play step, the stop steps and the end-of-sound handlers.
#include "MainWindow1.h"
#include "RunningSteps.h"

#include "MediaPlayer.h"
#include "Paths.h"

void PlaySoundStep(TMainForm1& f, TMediaPlayer* player, const AnsiString& path) {
    try {
        if (f.S01->Checked()) {
            player->setFileName(path);
            player->Open();
            player->Play();
        }
    } catch (...) {
        // A sound that cannot be played is not reported.
    }
}

void PlayNamedSound(TMainForm1& f, TMediaPlayer* player, const AnsiString& name, const char* suffix) {
    if (!f.S01->Checked()) return;
    try {
        CheckPathPart(name);
    } catch (...) { return; }
    PlaySoundStep(f, player, f.AppDir + "/Sound/" + name + suffix);
}

void SoundsAtTrainStop(TMainForm1& f, int n) {
    if (!f.S01->Checked()) return;
    try {
        TMediaPlayer* first = f.Track(n).Players[0];
        if (first->IsOpen()) first->Stop();
    } catch (...) {}
    PlaySoundStep(f, f.Track(n).Players[1], f.AppDir + "/Sound/open" + IntToStr(n) + ".wav");
}

void TMainForm1::MediaPlayerNotify(int n, TObject*) {
    if (S01->Checked()) Track(n).Players[0]->Close();
}
