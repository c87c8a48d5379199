#include "SpeechEngine.h"
#include "SpeechEspeak.h"

namespace {
SpeechEngine* installed = nullptr;

SpeechEngine& espeakEngine() {
    static EspeakSpeechEngine engine;
    return engine;
}
} // namespace

SpeechEngine* InstallSpeechEngine(SpeechEngine* engine) {
    SpeechEngine* previous = &CurrentSpeechEngine();
    installed = engine;
    return previous;
}

SpeechEngine& CurrentSpeechEngine() { return installed ? *installed : espeakEngine(); }
