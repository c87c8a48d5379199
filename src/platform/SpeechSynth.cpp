/*
 * Wraps espeak-ng behind one mutex: each public call locks it, starts espeak-ng on first use
 * through startLocked, and passes Japanese text through the kana reader before choosing the voice.
 * Synthesis is collected synchronously, because SynthesizeSpeech points collecting at its result's
 * samples and espeak-ng's callback appends to them until espeak_Synth returns. A start failure is
 * kept in startError and thrown again by every later call until StopSpeechSynth clears it.
 * Stopping leaves espeak-ng itself initialised.
 */
#include "SpeechSynth.h"
#include "Exception.h"
#include "SpeechReading.h"

#include <espeak-ng/speak_lib.h>

#include <QString>

#include <mutex>
#include <optional>

namespace {

std::mutex mutex;
// Set once espeak-ng has initialised and both voices were found; nothing here sets it back.
bool espeakStarted = false;
// Message of the first start failure; while it is set, startLocked throws it again without
// retrying.
std::optional<std::string> startError;
int sampleRate = 0;
std::vector<std::int16_t>* collecting = nullptr; // guarded by mutex

// espeak-ng calls this on the calling thread during espeak_Synth; returning 0 lets synthesis go
// on, and blocks without samples are skipped.
int collect(short* wav, int count, espeak_EVENT*) {
    if (wav && count > 0 && collecting) collecting->insert(collecting->end(), wav, wav + count);
    return 0;
}

[[noreturn]] void fail(const std::string& what) { throw Exception(AnsiString::FromUtf8(what)); }

// Caller holds the mutex. Starts espeak-ng once; with a names' dictionary
// also (re)starts the reader. An error stays until StopSpeechSynth.
void startLocked(const std::string* namesDictionary) {
    if (startError) fail(*startError);
    try {
        if (!espeakStarted) {
            int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
            if (rate <= 0) fail("espeak-ng を開始できません");
            espeak_SetSynthCallback(collect);
            for (const char* voice : {"ja", "en"})
                if (espeak_SetVoiceByName(voice) != EE_OK)
                    fail(std::string("espeak-ng の音声 '") + voice + "' がありません");
            sampleRate = rate;
            espeakStarted = true;
        }
        if (namesDictionary) StartJapaneseReading(*namesDictionary);
    } catch (const Exception& e) {
        // Failures of espeak-ng and of the reader both land here, so a later call throws at once
        // without touching either.
        startError = e.what();
        throw;
    }
}

// Caller holds the mutex: the text as the voice is given it, the voice set.
std::string prepareLocked(const std::wstring& text, const std::string& espeakVoice) {
    // With nullptr espeak-ng is started if needed, but the reader keeps the dictionaries of the
    // last start.
    startLocked(nullptr);
    std::string utf8 = QString::fromStdWString(text).toStdString();
    if (espeakVoice == "ja") utf8 = JapaneseReading(utf8);
    if (espeak_SetVoiceByName(espeakVoice.c_str()) != EE_OK)
        fail("espeak-ng の音声 '" + espeakVoice + "' がありません");
    return utf8;
}

} // namespace

void StartSpeechSynth(const std::string& namesDictionary) {
    std::lock_guard<std::mutex> lock(mutex);
    startLocked(&namesDictionary);
}

void StopSpeechSynth() {
    std::lock_guard<std::mutex> lock(mutex);
    startError.reset();
    StopJapaneseReading();
}

SpeechPcm SynthesizeSpeech(const std::wstring& text, const std::string& espeakVoice) {
    std::lock_guard<std::mutex> lock(mutex);
    const std::string utf8 = prepareLocked(text, espeakVoice);
    SpeechPcm pcm;
    pcm.sampleRate = sampleRate;
    collecting = &pcm.samples;
    espeak_ERROR r =
        espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    // Reset before the result is checked, so a throw leaves no pointer to this call's samples.
    collecting = nullptr;
    if (r != EE_OK) fail("espeak-ng で音声を合成できません");
    return pcm;
}

std::string SpeechPhonemes(const std::wstring& text, const std::string& espeakVoice) {
    std::lock_guard<std::mutex> lock(mutex);
    const std::string utf8 = prepareLocked(text, espeakVoice);
    std::string phonemes;
    const void* rest = utf8.c_str();
    // espeak_TextToPhonemes advances rest clause by clause and sets it to null after the last one;
    // clauses are joined with single spaces.
    while (rest) {
        const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
        if (!clause) break;
        if (!phonemes.empty()) phonemes += ' ';
        phonemes += clause;
    }
    return phonemes;
}
