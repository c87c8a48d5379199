#include "InfoWindow1.h"

TInfoForm1* InfoForm1 = nullptr;

TInfoForm1::TInfoForm1(TComponent* Owner) : TForm(Owner) {
    setName("InfoForm1");
    InfoForm1 = this;
}

TInfoForm1::~TInfoForm1() {
    if (InfoForm1 == this) InfoForm1 = nullptr;
}
