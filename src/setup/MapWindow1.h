// The route-map window: the map picture with one hot spot per station.
#pragma once

#include "Forms.h"
#include "StaticImage.h"

// The 35 hot spots: every StationCode but H01 (A09 covers the interchange).
#define VELKARO_MAP_CODES(X)                                                                                           \
    X(A01)                                                                                                             \
    X(A02) X(A03) X(A04) X(A05) X(A06) X(A07) X(A08) X(A09) X(A10) X(A11) X(A12) X(A13) X(H02) X(H03) X(H04) X(H05)    \
        X(H06) X(H07) X(N01) X(N02) X(N03) X(N04) X(N05) X(N06) X(N07) X(N08) X(N09) X(N10) X(N11) X(N12) X(N13)       \
            X(N14) X(N15) X(N16)

// An invisible press area with a hand cursor and a hint.
class THotSpot : public TControl {
public:
    THotSpot(TComponent* owner, TWinControl* parent);
};

class TMapForm1 : public TForm {
public:
    explicit TMapForm1(TComponent* Owner);
    ~TMapForm1() override;

    TStaticImage* Image1 = nullptr;
#define VELKARO_DECLARE_SPOT(code) THotSpot* code = nullptr;
    VELKARO_MAP_CODES(VELKARO_DECLARE_SPOT)
#undef VELKARO_DECLARE_SPOT

#define VELKARO_DECLARE_SPOT_HANDLER(code)                                                                             \
    void code##MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    VELKARO_MAP_CODES(VELKARO_DECLARE_SPOT_HANDLER)
#undef VELKARO_DECLARE_SPOT_HANDLER
};

extern TMapForm1* MapForm1;
