// The route-map window.
#pragma once

#include "Forms.h"

class TMapForm1 : public TForm {
public:
    explicit TMapForm1(TComponent* Owner);
    ~TMapForm1() override;
};

extern TMapForm1* MapForm1;
