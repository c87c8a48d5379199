// The one SDL audio device and mixer shared by the sound players and the
// speech controls: channels 0..7 belong to the players, 8..11 to speech.
// Opened on first use, always in the same output format. Half a minute after
// the last sound ended (or after the opening, without a sound) it is let go
// (its thread ends), and the next sound opens it again. Opening and closing run on a thread of their own, so
// that a slow sound server never holds up the main thread; a sound asked for
// meanwhile starts once the device is open. An opening that fails loses only
// the sounds waiting for it: the next sound tries again, at most once every
// kRetryAfterMs while it keeps failing, with one message on stderr for the
// spell. When the application quits the device closes (BackEndThreads).
#pragma once

#include <cstdint>

struct Mix_Chunk;
struct SDL_RWops;

namespace AudioDevice {

constexpr int kPlayerChannels = 8;
constexpr int kSpeechChannels = 4;
constexpr int kChannels = kPlayerChannels + kSpeechChannels;
constexpr std::int64_t kRetryAfterMs = 3000;

// Mixer channel of speech control n (1..4).
constexpr int SpeechChannel(int control) { return kPlayerChannels + control - 1; }

// Where the device stands for a sound asked for now (main thread).
enum class Status {
    Open,        // sounds start at once
    Opening,     // being opened: sounds wait for it
    Unavailable, // its last opening failed a moment ago: sounds are lost
};

// Opens the device unless it is open or opening (main thread).
Status Open();

// The output format of the mixer, the same at every opening: the rate and
// channels that the WAV files of the program's Sound folder share, so that
// they play as stored (SDL converts the mix to what the device takes), where
// they share one of 1 or 2 channels at no less than speech's 22,050 Hz; else
// 44,100 Hz stereo. 16-bit samples either way. Chosen at the first call.
struct Format {
    int frequency = 0;
    unsigned short format = 0; // SDL_AudioFormat
    int channels = 0;
};
Format OutputFormat();

// A chunk of the WAV sound in src, converted to the output format; made
// without the device, which may be resting. nullptr with the reason in
// SDL's error text.
Mix_Chunk* LoadWav(SDL_RWops* src);
// A chunk of sound already in the output format; the bytes stay the caller's.
Mix_Chunk* WrapRaw(std::uint8_t* bytes, std::uint32_t length);
// Frees a chunk (halting a channel that plays it), later if the device's
// thread is busy with it (main thread).
void FreeChunk(Mix_Chunk* chunk);

// Called on the audio thread (or on the main thread) when an armed channel's
// sound ends. The handler must only hand the report on (e.g. post it to the
// main thread).
using EndHandler = void (*)(int channel);
void SetEndHandler(int channel, EndHandler handler);

// Plays a chunk from its start on a channel. What the channel played before
// is cut off without an end report; the new sound reports its end once, also
// when an opening it waited for fails. False when the device is unavailable
// or the mixer refuses.
bool Play(int channel, Mix_Chunk* chunk);

// Halts a channel. With report, a sound still playing (or waiting for the
// device) reports its end; without, it ends silently.
void Halt(int channel, bool report);

// For tests: the next n openings fail as a busy device would. 0 is the
// reset: it also forgets an earlier failure, so that the next sound tries at once.
void FailOpenings(int n);
// For tests: while held, an opening waits on the device's thread before it
// opens (a closing does not).
void HoldOpenings(bool hold);
// For tests: openings waiting at the hold now.
int HeldOpenings();

} // namespace AudioDevice
