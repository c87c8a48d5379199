// The two language items of the sound menu and the voice selection.
#include "MainWindow1.h"
#include "VoiceWindow1.h"

namespace {

// Checks one menu item and unchecks the other, then selects the label in the voice list. If the
// label is absent, the list keeps its index. All four speech controls then reselect.
void chooseLanguage(TMainForm1& form, TMenuItem* on, TMenuItem* off, const AnsiString& label) {
    on->setChecked(true);
    off->setChecked(false);
    TComboBox* list = VoiceForm1->ComboBox1;
    int i = list->IndexOf(label);
    if (i >= 0) list->setItemIndex(i);
    for (TDirectSS* ss : VoiceForm1->Controls()) form.SelectVoice(ss);
}

} // namespace

// The list index counts from 0 and Select takes index + 1, so list item 0 selects voice 1.
void TMainForm1::SelectVoice(TDirectSS* control) { control->Select(VoiceForm1->ComboBox1->ItemIndex() + 1); }

void TMainForm1::S04Click(TObject*) { chooseLanguage(*this, S04, S05, "L&H TTS3000-1-1041"); }

void TMainForm1::S05Click(TObject*) { chooseLanguage(*this, S05, S04, "TruVoice-2-1033"); }
