// Stop and passing schedules and the first fill of the boards.
//
// A stop schedule line is "HH:MM-HH:MM text": the arrival one minute before
// the departure of a timetable entry, then the legend text of the entry's
// code (and, for a code-code-minute entry, the texts of its second code).
// An entry whose code is in no legend item gives no line.
#include "MainWindow1.h"

#include "CommaList.h"
#include "DBMemo.h"
#include "DataWindow1.h"
#include "LocalTime.h"

namespace {

// The two bytes of the entry's minute (its last two).
AnsiString MinuteText(const AnsiString& entry) { return entry.SubString(entry.Length() - 1, 2); }

// "arrival-departure " of an entry in the hour of the hour item.
AnsiString StopTimes(const AnsiString& hour, const AnsiString& entry) {
    const AnsiString minute = MinuteText(entry);
    if (minute == "00") {
        if (hour == "00:") return "23:59-" + hour + "00 ";
        return TwoDigits(hour.SubString(1, 2).ToDecimal() - 1) + ":59-" + hour + "00 ";
    }
    const int m = minute.ToDecimal();
    return hour + TwoDigits(m - 1) + "-" + hour + TwoDigits(m) + " ";
}

// Text of a legend item: from its fourth byte.
AnsiString LegendText(const AnsiString& item) { return item.SubString(4, item.Length()); }

} // namespace

void TMainForm1::BuildStopSchedule(int n) {
    TStringList* schedule = DataForm1->StopScheduleOf(n);
    schedule->Clear();
    TDBMemo* text = Track(n).Memo;
    const std::vector<AnsiString> legend = SplitCommaList(text->Line(0));
    const int lines = text->LineCount();
    for (int l = 2; l < lines; ++l) {
        const std::vector<AnsiString> items = SplitCommaList(text->Line(l));
        for (size_t k = 1; k < items.size(); ++k) {
            const AnsiString& entry = items[k];
            const AnsiString code = entry.SubString(1, 2);
            bool matched = false;
            for (const AnsiString& item : legend) {
                if (item.SubString(1, 2) != code) continue;
                matched = true;
                WorkLine = StopTimes(items[0], entry) + LegendText(item);
                if (entry.Length() == 6) {
                    const AnsiString second = entry.SubString(3, 2);
                    for (const AnsiString& other : legend)
                        if (other.SubString(1, 2) == second) WorkLine += " " + LegendText(other);
                }
            }
            if (matched) schedule->Add(WorkLine);
        }
    }
}

void TMainForm1::FillDepartureBoard(int n) {
    TLabel* next = Track(n).BoardLabels[1];
    TLabel* after = Track(n).BoardLabels[2];
    next->setTag(0);
    next->setVisible(true);
    next->setCaption("");
    after->setCaption("");
    const TimeOfDay t = LocalTime::Now();
    const AnsiString now = ClockText(t.Hour, t.Min);
    const bool smallHours = t.Hour <= 1;
    const TStringList& schedule = *DataForm1->StopScheduleOf(n);
    for (int i = 0; i < schedule.Count(); ++i) {
        const AnsiString& line = schedule[i];
        if (!(now < line.SubString(7, 5))) continue;
        if (smallHours) {
            const AnsiString arrivalHour = line.SubString(1, 2);
            if (arrivalHour != "00" && arrivalHour != "01") continue;
        }
        next->setCaption(line.SubString(7, line.Length()));
        const AnsiString& following = schedule[i + 1];
        after->setCaption(following.SubString(7, following.Length()));
        return;
    }
}

void TMainForm1::BuildPassSchedule(int n) {
    TStringList* schedule = DataForm1->PassScheduleOf(n);
    schedule->Clear();
    TDBMemo* text = DataForm1->PassMemoOf(n);
    const int lines = text->LineCount();
    for (int l = 0; l < lines; ++l) {
        const std::vector<AnsiString> items = SplitCommaList(text->Line(l));
        for (size_t k = 1; k < items.size(); ++k) schedule->Add(items[0] + TwoDigits(items[k].ToDecimal()));
    }
}
