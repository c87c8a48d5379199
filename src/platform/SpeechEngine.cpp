#include "SpeechEngine.h"
#include "SpeechEspeak.h"

#include "Replaceable.h"

namespace {
SpeechEngine& espeakEngine() {
    static EspeakSpeechEngine engine;
    return engine;
}

Replaceable<SpeechEngine> engines(espeakEngine);
} // namespace

SpeechEngine* InstallSpeechEngine(SpeechEngine* engine) { return engines.Install(engine); }

SpeechEngine& CurrentSpeechEngine() { return engines.Current(); }
