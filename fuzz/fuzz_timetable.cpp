// Timetable texts: the comma-list splitter, and the stop, passing and turn
// schedules and the first board fill built from one station whose timetables
// (and its neighbours') are the input. The input is CP932, as the program
// holds it; the database stores its UTF-8 form. The integer-conversion error
// is an answer; any other failure is a crash.
#include "FormHarness.h"
#include "FuzzSupport.h"

#include "AnsiString.h"
#include "CommaList.h"
#include "Exception.h"
#include "LocalTime.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

struct Harness : fuzz::FormHarness {
    Harness() {
        db.Station({{"ROSEN_J", "L"}, {"EKI_J", "S1"}});
        OpenForms();
    }

    // Three stations of one line; the middle one gets every timetable.
    void Fill(const std::string& utf8) {
        db.Exec("BEGIN");
        db.Exec("DELETE FROM Station");
        fixture::Row row = {{"ROSEN_J", "L"}, {"EKI_J", "S0"}};
        for (const char* f : {"ZIKOKU1", "ZIKOKU2", "ZIKOKU3", "ZIKOKU4"}) row[f] = utf8;
        db.Station(row);
        row["EKI_J"] = "S1";
        for (const char* f : {"P_ZIKOKU1", "P_ZIKOKU2", "P_ZIKOKU3", "P_ZIKOKU4"}) row[f] = utf8;
        // The end code most entries can match: the legend's first code.
        row["END"] = utf8.substr(0, 2);
        row["CYAKU1"] = "1";
        row["HATU1"] = "2";
        row["CYAKU2"] = "3";
        row["HATU2"] = "4";
        db.Station(row);
        row = {{"ROSEN_J", "L"}, {"EKI_J", "S2"}};
        for (const char* f : {"ZIKOKU1", "ZIKOKU2", "ZIKOKU3", "ZIKOKU4"}) row[f] = utf8;
        db.Station(row);
        db.Exec("COMMIT");
    }
};

Harness* harness = nullptr;

template <class F>
void allowingConversionErrors(F f) {
    try {
        f();
    } catch (const EConvertError&) {}
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness = fuzz::StartHarness<Harness>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    harness->NextInput();
    const AnsiString text(std::string(reinterpret_cast<const char*>(data), size));
    SplitCommaList(text);

    harness->Fill(text.ToUtf8());
    TMainForm1* form = harness->form;
    TQuery* stations = harness->data->Query0;
    stations->Run("SELECT * FROM Station WHERE ROSEN_J = ? ORDER BY rowid", {AnsiString("L")});
    stations->MoveBy(1);
    for (int n = 1; n <= 4; ++n) {
        allowingConversionErrors([&] { form->BuildStopSchedule(n); });
        for (int hour : {12, 0}) {
            LocalTime::SetFake(hour, 30, 0);
            form->FillDepartureBoard(n);
        }
        allowingConversionErrors([&] { form->BuildPassSchedule(n); });
    }
    allowingConversionErrors([&] { form->BuildTurnSchedules(); });
    fuzz::Check(stations->FieldAsString("EKI_J") == "S1", "turn schedules left the loaded station");
    return 0;
}
