// Every way of choosing a station: the station menu, the route map, the
// neighbour buttons of the station sign and the transfer list. Each stores
// the chosen names and runs the station loader once.
#include "MainWindow1.h"

#include "MapWindow1.h"
#include "MultiColComboBox.h"
#include "StationNames.h"

// The load runs through Button0's event, which calls Button0Click with the given Sender.
#define VELKARO_DEFINE_HANDLER(code)                                                                                   \
    void TMainForm1::SN_##code##Click(TObject* Sender) {                                                               \
        NowRosen = LineNameOf(#code);                                                                                  \
        NowEki = StationNameOf(#code);                                                                                 \
        Fire(Button0->OnClick, Sender);                                                                                \
    }
VELKARO_STATION_CODES(VELKARO_DEFINE_HANDLER)
#undef VELKARO_DEFINE_HANDLER

namespace {
// A neighbour can be chosen while its name is shown in black.
bool Clickable(const TLabel* name) { return name->FontColor() == clBlack && !name->Caption().IsEmpty(); }
} // namespace

void TMainForm1::Info00_10Click(TObject* Sender) {
    if (!Clickable(Info00_03)) return;
    NowEki = Info00_03->Caption();
    Fire(Button0->OnClick, Sender);
}

void TMainForm1::Info00_11Click(TObject* Sender) {
    if (!Clickable(Info00_05)) return;
    NowEki = Info00_05->Caption();
    Fire(Button0->OnClick, Sender);
}

void TMainForm1::Info00_15Click(TObject*) {
    TPoint p = GetCursorPos();
    PopupMenu1->Popup(p.x, p.y);
}

void TMainForm1::MultiColComboBox1Change(TObject* Sender) {
    MultiColComboBox1->TargetColumn = 0;
    NowRosen = MultiColComboBox1->TargetColumnText();
    MultiColComboBox1->TargetColumn = 1;
    NowEki = MultiColComboBox1->TargetColumnText();
    MultiColComboBox1->TargetColumn = 0;
    Fire(Button0->OnClick, Sender);
}

void TMainForm1::SN_00Click(TObject*) {
    if (MapForm1) MapForm1->Show();
}

void TMainForm1::Clock1Click(TObject*) {}
