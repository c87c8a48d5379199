// What the speech controls (TDirectSS) need of a speech engine. Controls are
// numbered 1..4; control n speaks on speech channel n. The espeak-ng engine
// (SpeechEspeak.h) is the default; a test can install another one, e.g.
// RecordingSpeechEngine (tests/support/SpeechRecording.h). All calls come from the main thread.
#pragma once

#include <string>
#include <vector>

struct SpeechVoice {
    std::wstring productName;
    int gender = 0;
    int languageId = 0;
};

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Control n comes into being; throws Exception when the engine cannot start.
    virtual void Attach(int control) = 0;
    // Control n goes: its speech stops and its queued texts are dropped.
    virtual void Detach(int control) = 0;
    // Installed voices; engine number i is Voices()[i - 1].
    virtual const std::vector<SpeechVoice>& Voices() const = 0;
    // Later Speak calls of the control use engine i.
    virtual void Select(int control, int engine) = 0;
    // Speaks the text and returns at once.
    virtual void Speak(int control, const std::wstring& text) = 0;
};

// The engine that controls created from now on use. nullptr restores the
// espeak-ng engine. The caller keeps ownership. Returns the one it replaces.
SpeechEngine* InstallSpeechEngine(SpeechEngine* engine);
SpeechEngine& CurrentSpeechEngine();
