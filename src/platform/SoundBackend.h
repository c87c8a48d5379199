// What the media players need of a sound back end, one player channel each
// (0..7). The SDL back end is the default; a test can install another one,
// e.g. RecordingSoundBackend (tests/support/SoundRecording.h).
//
// Contract for a back end:
// - Open(channel, path) loads the file, replacing (and silencing, without an
//   end report) what the channel held; throws EInOutError when the file is
//   missing or unreadable or there is no sound device.
// - Play(channel) starts the loaded sound from its beginning and returns at once.
// - Stop(channel) halts it; a sound that was still playing reports its end.
// - Close(channel) halts without an end report and lets go of the sound (other players may still share it); never throws.
// - An end (natural or by Stop) is reported once, by calling
//   ReportSoundEnd(channel) from any thread.
#pragma once

#include "AudioDevice.h"

#include <optional>
#include <string>

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual void Open(int channel, const std::string& utf8Path) = 0;
    virtual void Play(int channel) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Close(int channel) = 0;
};

// The back end players use from their next Open on. nullptr restores the SDL
// back end. The caller keeps ownership. Returns the one it replaces.
SoundBackend* InstallSoundBackend(SoundBackend* backend);
SoundBackend& CurrentSoundBackend();

// Hands the end of a channel's sound to the main thread, where the player
// that owns the channel (if it still exists) fires its OnNotify.
void ReportSoundEnd(int channel);

// The rate and channels that every WAV file of the folder shares, read from
// their heads; nothing when they do not share one, when one cannot be read or
// when there is none.
std::optional<AudioDevice::Format> SharedWavFormat(const std::string& utf8Folder);
