// Every way of choosing a station.
#include "MainWindow1.h"

#define VELKARO_DEFINE_HANDLER(code) void TMainForm1::SN_##code##Click(TObject*) {}
VELKARO_STATION_CODES(VELKARO_DEFINE_HANDLER)
#undef VELKARO_DEFINE_HANDLER
void TMainForm1::Info00_10Click(TObject*) {}
void TMainForm1::Info00_11Click(TObject*) {}
void TMainForm1::Info00_15Click(TObject*) {}
void TMainForm1::MultiColComboBox1Change(TObject*) {}
void TMainForm1::SN_00Click(TObject*) {}
void TMainForm1::Clock1Click(TObject*) {}
