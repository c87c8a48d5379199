// Invisible media player: plays one WAV file at a time on its own mixer
// channel and reports the end of the sound through OnNotify, on the main
// thread. Up to AudioDevice::kPlayerChannels players exist at once; each
// takes the lowest free channel when it is created.
#pragma once

#include "Classes.h"

class SoundBackend;

class TMediaPlayer : public TComponent {
public:
    // Throws Exception when every player channel is taken.
    explicit TMediaPlayer(TComponent* owner = nullptr);
    ~TMediaPlayer() override; // closes its file

    const AnsiString& FileName() const { return fileName_; }
    // A program path (CP932, '\' separators allowed); takes effect at Open.
    void setFileName(const AnsiString& name) { fileName_ = name; }

    // Closes the previous file, then loads FileName. Throws EInOutError
    // (missing or unreadable file, no sound device); the player stays closed.
    void Open();
    // Starts the sound and returns at once. Throws when no file is open.
    void Play();
    // Halts the sound and keeps the file open; a sound still playing reports
    // its end. Throws when no file is open.
    void Stop();
    // Closes the file (a running sound is cut off without a report). Never throws.
    void Close();
    bool IsOpen() const { return open_; }

    // The mixer channel (0..7) this player plays on.
    int Channel() const { return channel_; }

    // End of a sound (natural or by Stop); run through RunHandler.
    TNotifyEvent OnNotify;

private:
    void requireOpen() const;

    AnsiString fileName_;
    int channel_ = -1;
    bool open_ = false;
    SoundBackend* backend_ = nullptr; // the back end that holds the open file
};
