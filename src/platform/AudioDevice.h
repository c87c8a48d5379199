// The one SDL audio device and mixer shared by the sound players and the
// speech controls: channels 0..7 belong to the players, 8..11 to speech.
// Opened lazily on first use. After half a minute in which no channel plays
// it is let go (its thread ends), and the next Open or Play opens it again in
// the same format. Without a sound device every later call is a no-op and
// Open() keeps answering false.
#pragma once

struct Mix_Chunk;

namespace AudioDevice {

constexpr int kPlayerChannels = 8;
constexpr int kSpeechChannels = 4;
constexpr int kChannels = kPlayerChannels + kSpeechChannels;

// Mixer channel of speech control n (1..4).
constexpr int SpeechChannel(int control) { return kPlayerChannels + control - 1; }

// Opens SDL audio and the mixer on the first call, and again after a rest
// (main thread). False when there is no usable device; the failure is
// remembered.
bool Open();

// Output format of the open device (valid after Open() returned true).
struct Format {
    int frequency = 0;
    unsigned short format = 0; // SDL_AudioFormat
    int channels = 0;
};
Format OutputFormat();

// Called on the audio thread (or in Halt) when an armed channel's sound ends.
// The handler must only hand the report on (e.g. post it to the main thread).
using EndHandler = void (*)(int channel);
void SetEndHandler(int channel, EndHandler handler);

// Plays a chunk from its start on a channel. What the channel played before
// is cut off without an end report; the new sound reports its end once.
// False when the device is not open or the mixer refuses.
bool Play(int channel, Mix_Chunk* chunk);

// Halts a channel. With report, a sound still playing reports its end;
// without, it ends silently.
void Halt(int channel, bool report);

} // namespace AudioDevice
