#include "TestEnvironment.h"

#include "ErrorDialog.h"
#include "LocalTime.h"
#include "Scheduler.h"

TestEnvironment::TestEnvironment() {
    Scheduler::UseVirtual();
    SetErrorDialogHook([this](const AnsiString& m) {
        errors.push_back(m.ToUtf8());
        if (onError) onError();
    });
}

TestEnvironment::~TestEnvironment() {
    if (soundInstalled_) InstallSoundBackend(nullptr);
    if (speechInstalled_) InstallSpeechEngine(nullptr);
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
