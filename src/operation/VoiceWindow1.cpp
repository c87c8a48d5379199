/*
 * Builds the voice window's list and its four speech controls, then publishes the instance in
 * VoiceForm1, which chooseLanguage and SelectVoice read.
 */
#include "VoiceWindow1.h"

TVoiceForm1* VoiceForm1 = nullptr;

TVoiceForm1::TVoiceForm1(TComponent* Owner) : TForm(Owner) {
    setName("VoiceForm1");
    setCaption(SJ("ホームアナウンス - ボイス設定"));
    setBorderStyle(TBorderStyle::bsToolWindow);
    setClientSize(208, 66);
    setPositionCentered(true);
    ComboBox1 = Create<TComboBox>();
    DirectSS1 = Create<TDirectSS>();
    DirectSS2 = Create<TDirectSS>();
    DirectSS3 = Create<TDirectSS>();
    DirectSS4 = Create<TDirectSS>();
    // Set last, so the global stays null if a Create above throws.
    VoiceForm1 = this;
}
