// The about box.
#pragma once

#include "Forms.h"

class TInfoForm1 : public TForm {
public:
    explicit TInfoForm1(TComponent* Owner);
    ~TInfoForm1() override;
};

extern TInfoForm1* InfoForm1;
