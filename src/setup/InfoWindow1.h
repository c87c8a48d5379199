// The about box.
#pragma once

#include "Forms.h"

class TStaticImage;

// The about box; constructing it sets the global InfoForm1, and destroying it clears that pointer
// only while it still refers to this instance.
class TInfoForm1 : public TForm {
public:
    explicit TInfoForm1(TComponent* Owner);
    ~TInfoForm1() override;

    TPanel* Panel1 = nullptr;
    TStaticImage* Image1 = nullptr; // the logo
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;

    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
};

extern TInfoForm1* InfoForm1;
