// The accelerator of a caption ("CLOSE (&X)"): the key, alone or with Alt,
// clicks the control while its window is active.
#pragma once

class TControl;
class TForm;

void BindCaptionAccelerator(TForm* form, TControl* control);
