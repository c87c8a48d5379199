// Virtual time, recording fakes at the platform edge and a recording error
// dialog, for the life of the object: what every timing test, benchmark and
// service-day run sets up before it creates the forms.
//
//   TestEnvironment env;                 // virtual scheduler, error dialog recorded
//   env.UseRecordingSound();             // before the players open files
//   env.UseRecordingSpeech();            // before the speech controls are created
//   env.UseDialogHooks(hooks);           // message boxes, beep, opening with the desktop
//   ... env.errors, env.sound.calls, env.speech.calls
//   // destroyed after the forms: fakes and hooks out, real local time back
#pragma once

#include "SoundRecording.h"
#include "SpeechRecording.h"

#include "Dialogs.h"

#include <functional>
#include <string>
#include <vector>

class TestEnvironment {
public:
    // Real keeps the scheduler on the monotonic clock (a test that runs the
    // real message loop).
    enum class Time { Virtual, Real };

    explicit TestEnvironment(Time time = Time::Virtual);
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    void UseRecordingSound();
    void UseRecordingSpeech();
    // Replaces the message boxes, the beep and opening with the desktop.
    void UseDialogHooks(DialogHooks hooks);

    RecordingSoundBackend sound;
    RecordingSpeechEngine speech;
    // Every message of the error dialog, in UTF-8.
    std::vector<std::string> errors;
    // Runs inside the "dialog", as its message loop would.
    std::function<void()> onError;

private:
    bool soundInstalled_ = false;
    bool speechInstalled_ = false;
    bool dialogHooksInstalled_ = false;
};
