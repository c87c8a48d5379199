#include "ProcessState.h"

#include "AudioDevice.h"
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

#include <QCoreApplication>
#include <QEvent>

void ResetProcessState() {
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
    SpeechOutput::SetObserver({});
    SetErrorDialogHook(nullptr);
    SetDialogHooks({});
    TOpenDialog::SetHook({});
    TQuery::SetDatabasePath("Velkaro.db");
    AudioDevice::FailOpenings(0);

    // Caches
    CacheBudget::Reset();
}
