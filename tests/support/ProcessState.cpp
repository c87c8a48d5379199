#include "ProcessState.h"

#include "AudioDevice.h"
#include "BackEndThreads.h"
#include "CacheBudget.h"
#include "Dialogs.h"
#include "ErrorDialog.h"
#include "FrameFlush.h"
#include "LocalTime.h"
#include "OpenDialog.h"
#include "Query.h"
#include "Random.h"
#include "Scheduler.h"
#include "SoundBackend.h"
#include "SpeechEngine.h"
#include "SpeechOutput.h"
#include "SpeechSynth.h"

#include <QCoreApplication>
#include <QEvent>

void ResetProcessState() {
    // Workers: nothing of the last test runs on or arrives later. They are
    // idle, the sound device is closed and forgets its waiting sounds, its
    // rest check and its failures; the results on their way are dropped.
    AudioDevice::HoldOpenings(false);
    BackEndThreads::Stop();
    SpeechOutput::Reset();
    StopSpeechSynth(); // its start error and the reader's dictionaries

    if (QCoreApplication::instance()) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Time
    FrameFlush::Reset();
    Scheduler::UseReal();
    LocalTime::UseReal();
    Random::SetSeed(Random::kStartSeed);

    // Replaced services and hooks
    InstallSoundBackend(nullptr);
    InstallSpeechEngine(nullptr);
    SetErrorDialogHook(nullptr);
    SetDialogHooks({});
    TOpenDialog::SetHook({});
    TQuery::SetDatabasePath("Velkaro.db");
    AudioDevice::FailOpenings(0);

    // Caches
    CacheBudget::Reset();
}
