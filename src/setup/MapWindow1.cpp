#include "MapWindow1.h"

TMapForm1* MapForm1 = nullptr;

TMapForm1::TMapForm1(TComponent* Owner) : TForm(Owner) {
    setName("MapForm1");
    MapForm1 = this;
}

TMapForm1::~TMapForm1() {
    if (MapForm1 == this) MapForm1 = nullptr;
}
