/*
 * Installs test doubles into process-wide hooks for the object's life. The virtual scheduler and
 * error dialog hook come with construction; the sound, speech and dialog fakes come only through
 * their Use calls, whose flags let the destructor remove just what was installed.
 */
#include "TestEnvironment.h"

#include "ErrorDialog.h"
#include "LocalTime.h"
#include "Scheduler.h"

#include <utility>

TestEnvironment::TestEnvironment(Time time) {
    if (time == Time::Virtual) Scheduler::UseVirtual();
    // The hook captures this, so it must be removed before the object is gone, which the
    // destructor does.
    SetErrorDialogHook([this](const AnsiString& m) {
        errors.push_back(m.ToUtf8());
        if (onError) onError();
    });
}

TestEnvironment::~TestEnvironment() {
    if (soundInstalled_) InstallSoundBackend(nullptr);
    if (speechInstalled_) InstallSpeechEngine(nullptr);
    if (dialogHooksInstalled_) SetDialogHooks({});
    SetErrorDialogHook(nullptr);
    LocalTime::UseReal();
}

void TestEnvironment::UseRecordingSound() {
    InstallSoundBackend(&sound);
    soundInstalled_ = true;
}

void TestEnvironment::UseRecordingSpeech() {
    InstallSpeechEngine(&speech);
    speechInstalled_ = true;
}

void TestEnvironment::UseDialogHooks(DialogHooks hooks) {
    SetDialogHooks(std::move(hooks));
    dialogHooksInstalled_ = true;
}
