// The hidden voice window: the list of installed voices and the four speech
// controls, one per track.
#pragma once

#include "ComboBox.h"
#include "DirectSS.h"
#include "Forms.h"

#include <array>

class TVoiceForm1 : public TForm {
public:
    // Throws when the speech engine cannot start.
    explicit TVoiceForm1(TComponent* Owner);

    TComboBox* ComboBox1 = nullptr;
    TDirectSS *DirectSS1 = nullptr, *DirectSS2 = nullptr, *DirectSS3 = nullptr, *DirectSS4 = nullptr;

    std::array<TDirectSS*, 4> Controls() const { return {DirectSS1, DirectSS2, DirectSS3, DirectSS4}; }
    TDirectSS* ControlOf(int track) const { return Controls()[static_cast<size_t>(track - 1)]; }
};

extern TVoiceForm1* VoiceForm1;
