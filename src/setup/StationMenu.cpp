// The station menu: the route map, then one submenu of stations per line.
#include "MainWindow1.h"

#include "Network.h"
#include "StationNames.h"

// Route-map item, separator, then the A, H and N line submenus in that order; each code in
// VELKARO_STATION_CODES then gets an item captioned by StationCaptionOf that calls SN_<code>Click.
void TMainForm1::CreateStationMenu() {
    PopupMenu1 = Create<TPopupMenu>();
    SN_00 = Create<TMenuItem>(SJ("[路線図] から選択する"));
    SN_00->OnClick = [this](TObject* s) { SN_00Click(s); };
    SN_01 = Create<TMenuItem>("-");
    SN_A = Create<TMenuItem>(AnsiString::FromUtf8(network::LineByLetter('A').menuCaption));
    SN_H = Create<TMenuItem>(AnsiString::FromUtf8(network::LineByLetter('H').menuCaption));
    SN_N = Create<TMenuItem>(AnsiString::FromUtf8(network::LineByLetter('N').menuCaption));
    for (TMenuItem* i : {SN_00, SN_01, SN_A, SN_H, SN_N}) PopupMenu1->Add(i);

// The code's first letter picks the submenu: 'A' goes to SN_A, 'H' to SN_H and every other letter
// to SN_N, so "A01" lands under line A.
#define VELKARO_CREATE_ITEM(code)                                                                                      \
    SN_##code = Create<TMenuItem>(StationCaptionOf(#code));                                                            \
    SN_##code->OnClick = [this](TObject* s) { SN_##code##Click(s); };                                                  \
    (#code[0] == 'A' ? SN_A : #code[0] == 'H' ? SN_H : SN_N)->Add(SN_##code);
    VELKARO_STATION_CODES(VELKARO_CREATE_ITEM)
#undef VELKARO_CREATE_ITEM
}
