/*
 * Keeps the espeak-ng engine as a static built on first use, which Replaceable hands out until
 * another engine is installed.
 */
#include "SpeechEngine.h"
#include "SpeechEspeak.h"

#include "Replaceable.h"

namespace {
EspeakSpeechEngine& espeak() {
    static EspeakSpeechEngine engine;
    return engine;
}

SpeechEngine& espeakEngine() { return espeak(); }

Replaceable<SpeechEngine> engines(espeakEngine);
} // namespace

SpeechEngine* InstallSpeechEngine(SpeechEngine* engine) { return engines.Install(engine); }

SpeechEngine& CurrentSpeechEngine() { return engines.Current(); }
