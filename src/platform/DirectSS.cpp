/*
 * A table shared by all instances holds one slot per speech channel. The constructor claims the
 * lowest free slot as its control number and attaches it to the current engine, and the destructor
 * detaches it and frees the slot. Voice queries go through voice(), which turns a 1-based number
 * into a list index or throws, while Select and Speak pass the control number to the engine.
 */
#include "DirectSS.h"
#include "AudioDevice.h"
#include "Exception.h"
#include "SpeechEngine.h"

#include <QString>

namespace {
// Slot n-1 holds the control numbered n; null marks it free.
TDirectSS* controls[AudioDevice::kSpeechChannels] = {};
} // namespace

TDirectSS::TDirectSS(TComponent* owner) : TComponent(owner), engine_(&CurrentSpeechEngine()) {
    // With controls 1 and 3 taken, a new control gets 2.
    for (int n = 1; n <= AudioDevice::kSpeechChannels; ++n) {
        if (!controls[n - 1]) {
            control_ = n;
            break;
        }
    }
    // When every slot is taken control_ stays 0 and the throw comes before Attach, so no slot is
    // claimed.
    if (!control_) throw Exception(AnsiString::FromUtf8("音声合成コントロールが足りません"));
    engine_->Attach(control_);
    // The slot is claimed only after Attach returns, so an Attach that throws leaves it free.
    controls[control_ - 1] = this;
}

TDirectSS::~TDirectSS() {
    engine_->Detach(control_);
    controls[control_ - 1] = nullptr;
}

int TDirectSS::EngineCount() const { return static_cast<int>(engine_->Voices().size()); }

const SpeechVoice& TDirectSS::voice(int i) const {
    const auto& v = engine_->Voices();
    if (i < 1 || i > static_cast<int>(v.size()))
        throw Exception(AnsiString::FromUtf8("音声エンジンの番号が範囲外です: ") + IntToStr(i));
    return v[static_cast<size_t>(i - 1)];
}

std::wstring TDirectSS::ProductName(int i) const { return voice(i).productName; }
int TDirectSS::Gender(int i) const { return voice(i).gender; }
int TDirectSS::LanguageID(int i) const { return voice(i).languageId; }

AnsiString TDirectSS::VoiceLabel(int i) const {
    const SpeechVoice& v = voice(i);
    // A voice with gender 2 and language 17 gives "<product>-2-17".
    return AnsiString::FromQString(QString::fromStdWString(v.productName)) + "-" + IntToStr(v.gender) + "-" +
           IntToStr(v.languageId);
}

void TDirectSS::Select(int i) { engine_->Select(control_, i); }

void TDirectSS::Speak(const std::wstring& text) { engine_->Speak(control_, text); }
