// Steps shared by the handlers of the running station: sounds, the train
// pictures, the stop position and the door overlays of tracks 2 and 4.
#pragma once

#include "AnsiString.h"

#include <vector>

class TMainForm1;
class TMediaPlayer;
class TObject;

// ---- sounds (SoundEffects.cpp)
// Opens and plays the file on the player while S01 is checked; every failure
// is swallowed.
void PlaySoundStep(TMainForm1& f, TMediaPlayer* player, const AnsiString& path);
// A sound file named from data: AppDir\Sound\<name><suffix>. A name that is no
// plain path part makes the play fail like a missing file.
void PlayNamedSound(TMainForm1& f, TMediaPlayer* player, const AnsiString& name, const char* suffix);
// A train of track n stops: its arrival sound stops, the door sound plays.
void SoundsAtTrainStop(TMainForm1& f, int n);

// ---- train pictures (TrainMotion.cpp, MinuteScheduler.cpp)
// The left edge at which a train of track n stands at its platform.
int StopLeft(TMainForm1& f, int n);
// Loads the picture of the track's current train type, sets its hint and
// takes the image's width. Throws when the file is missing or no bitmap.
void LoadTrainPicture(TMainForm1& f, int n);

// ---- doors of tracks 2 and 4 (DoorAnimation.cpp)
// Empties the track's door list and loads the 11 frames of the current train
// type; throws at the first frame that cannot be loaded.
void LoadDoorFrames(TMainForm1& f, int n);
// The door offsets of the track's current train type, as text items.
std::vector<AnsiString> DoorOffsets(TMainForm1& f, int n);
// Starts the opening or the closing animation.
void StartDoors(TMainForm1& f, int n, int mode);
// Draws every door fully open at once (a train placed after a load).
void DrawDoorsOpen(TMainForm1& f, int n);
