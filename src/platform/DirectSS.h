// The speech control: one per track, each speaking on its own speech channel.
// Engine numbers count the installed voices from 1. The work is done by the
// installed SpeechEngine (SpeechEngine.h); up to four controls exist at once,
// each taking the lowest free control number when it is created.
#pragma once

#include "AnsiString.h"
#include "Classes.h"

#include <string>

class SpeechEngine;
struct SpeechVoice;

class TDirectSS : public TComponent {
public:
    // Throws Exception when the speech engine cannot start or all four
    // control numbers are taken.
    explicit TDirectSS(TComponent* owner = nullptr);
    ~TDirectSS() override; // stops its speech

    // Number of installed voices.
    int EngineCount() const;
    // Voice i (1..EngineCount); any other number throws Exception.
    std::wstring ProductName(int i) const;
    int Gender(int i) const;
    int LanguageID(int i) const;
    // Voice i as the voice list shows it: "<product>-<gender>-<language>".
    AnsiString VoiceLabel(int i) const;

    // Later Speak calls use voice i; 0 or a number outside the list keeps
    // the previous voice.
    void Select(int i);
    // Returns at once; the text is spoken after what the control is still
    // saying. An empty text does nothing.
    void Speak(const std::wstring& text);

    // This control's number (1..4), which is also its speech channel.
    int Control() const { return control_; }

private:
    const SpeechVoice& voice(int i) const;

    SpeechEngine* engine_;
    int control_ = 0;
};
