// Text to PCM with espeak-ng (collected through its synchronous callback).
// espeak-ng is not thread-safe: every call here is serialised by one mutex.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SpeechPcm {
    std::vector<std::int16_t> samples; // mono, signed 16 bit
    int sampleRate = 0;
    double Seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0.0; }
};

// Starts espeak-ng (with its "ja" and "en" voices) once, and the Japanese
// reader with the names' dictionary at that path (empty: none), which it
// keeps (SpeechReading.h); throws Exception when either cannot start. Later
// calls with the same dictionary return at once, or throw the same error
// again.
void StartSpeechSynth(const std::string& namesDictionary);

// Lets the reader's dictionaries go and forgets an error of the start, so
// that the next start tries again (no synthesis may be running).
void StopSpeechSynth();

// Synthesises a text with an espeak-ng voice ("ja" or "en"). Japanese text is
// turned into kana readings first, with the dictionaries the last start gave
// the reader. Throws Exception when synthesis fails.
SpeechPcm SynthesizeSpeech(const std::wstring& text, const std::string& espeakVoice);

// espeak-ng's phoneme mnemonics of a text as SynthesizeSpeech would speak it
// (Japanese read into kana first); where espeak-ng switches to another
// language's rules the mnemonics show it as "(en)" and so on.
std::string SpeechPhonemes(const std::wstring& text, const std::string& espeakVoice);
