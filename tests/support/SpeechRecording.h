// A speech engine for tests: speaks nothing and records, per control, what
// was selected and said, in order.
//
//   RecordingSpeechEngine fake;
//   InstallSpeechEngine(&fake);          // before the controls are created
//   ... fake.calls == {{1, Op::Select, 1, L""}, {1, Op::Speak, 0, L"..."}}
//   InstallSpeechEngine(nullptr);
#pragma once

#include "Exception.h"
#include "SpeechEngine.h"

class RecordingSpeechEngine : public SpeechEngine {
public:
    enum class Op { Select, Speak };
    struct Call {
        int control;
        Op op;
        int engine;        // Select: the number as given
        std::wstring text; // Speak: the text as given (also empty ones)
        bool operator==(const Call&) const = default;
    };

    std::vector<Call> calls;
    // The voice list it reports; by default the two voices of the real engine.
    std::vector<SpeechVoice> voices = {{L"L&H TTS3000", 1, 1041}, {L"TruVoice", 2, 1033}};
    // When set, creating a control fails as with a missing engine.
    bool failToStart = false;

    void Attach(int) override {
        if (failToStart) throw Exception(AnsiString::FromUtf8("音声合成エンジンがありません"));
    }
    void Detach(int) override {}
    const std::vector<SpeechVoice>& Voices() const override { return voices; }
    void Select(int control, int engine) override { calls.push_back({control, Op::Select, engine, {}}); }
    void Speak(int control, const std::wstring& text) override { calls.push_back({control, Op::Speak, 0, text}); }
};
