// The default speech engine: espeak-ng voices under the labels the program
// looks for, synthesis on one worker thread, playback through SpeechOutput.
//
//   engine 1: "L&H TTS3000", gender 1, language 1041 (espeak-ng "ja")
//   engine 2: "TruVoice",    gender 2, language 1033 (espeak-ng "en")
//
// A new control speaks with engine 1. Select with a number outside 1..2
// (0 included) keeps the control's previous voice. Speak with an empty text
// does nothing; without a sound device speech is silent, never an error.
// The voice is taken at Speak: a Select while the control still speaks
// applies to the texts spoken after it. A text spoken before in the same
// voice plays the speech made for it then (SpeechCache).
#pragma once

#include "SpeechEngine.h"

#include <memory>

class SpeechCache;
class WorkerQueue;

class EspeakSpeechEngine : public SpeechEngine {
public:
    EspeakSpeechEngine();
    ~EspeakSpeechEngine() override; // finishes the text being synthesised, drops the rest

    void Attach(int control) override;
    void Detach(int control) override;
    const std::vector<SpeechVoice>& Voices() const override;
    void Select(int control, int engine) override;
    void Speak(int control, const std::wstring& text) override;

    // espeak-ng voice name of engine i (1-based).
    static const char* EspeakVoice(int engine);

private:
    std::shared_ptr<SpeechCache> spoken_; // texts spoken before, shared with the worker's jobs
    std::unique_ptr<WorkerQueue> worker_;
    int selected_[4] = {1, 1, 1, 1};
};
