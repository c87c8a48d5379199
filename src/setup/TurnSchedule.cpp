// Schedules of the trains that end their run here: found in the stop
// timetable of the previous or next station by the code in END, each gives
// "arrival-departure" one and two minutes after it leaves that station.
//
// Each pass remembers the loaded station's row and always returns to it,
// also when the move to a neighbour finds none (a line end: nothing is
// scanned then) and when a bad number stops the scan.
#include "MainWindow1.h"

#include "CommaList.h"
#include "DBMemo.h"
#include "DataWindow1.h"

namespace {

// Hour item "HH:" and a minute that may run into the next hour.
AnsiString TurnTime(const AnsiString& hour, int minute) {
    if (minute < 60) return hour + TwoDigits(minute);
    int next = hour.SubString(1, 2).ToDecimal() + 1;
    if (next == 24) next = 0;
    return TwoDigits(next) + ":" + TwoDigits(minute - 60);
}

bool IsTrack(int n) { return n >= 1 && n <= 4; }

} // namespace

void TMainForm1::BuildTurnSchedules() {
    for (int n = 1; n <= 4; ++n) DataForm1->TurnScheduleOf(n)->Clear();
    TQuery* stations = DataForm1->Query0;
    if (stations->FieldAsString("END").IsEmpty()) return;

    auto pass = [&](const char* cyaku, const char* hatu, int direction) {
        WorkLine = "";
        EndCode = stations->FieldAsString("END");
        CyakuTrack = stations->FieldAsInteger(cyaku);
        HatuTrack = stations->FieldAsInteger(hatu);
        const int home = stations->RecNo();
        if (stations->MoveBy(direction) == 0) return; // no station beyond a line end
        try {
            if (IsTrack(CyakuTrack)) {
                TDBMemo* text = Track(CyakuTrack).Memo;
                const int lines = text->LineCount();
                for (int l = 2; l < lines; ++l) {
                    const std::vector<AnsiString> items = SplitCommaList(text->Line(l));
                    for (size_t k = 1; k < items.size(); ++k) {
                        const AnsiString& entry = items[k];
                        const int len = entry.Length();
                        if (len < 4 || entry.SubString(len - 3, 2) != EndCode) continue;
                        const int minute = entry.SubString(len - 1, 2).ToDecimal();
                        WorkLine = TurnTime(items[0], minute + 1) + "-" + TurnTime(items[0], minute + 2);
                        if (IsTrack(HatuTrack)) DataForm1->TurnScheduleOf(HatuTrack)->Add(WorkLine);
                    }
                }
            }
        } catch (...) {
            stations->MoveBy(home - stations->RecNo());
            throw;
        }
        stations->MoveBy(home - stations->RecNo());
    };

    if (stations->FieldAsInteger("CYAKU1") != 0) pass("CYAKU1", "HATU1", -1);
    if (stations->FieldAsInteger("CYAKU2") != 0) pass("CYAKU2", "HATU2", +1);
}
