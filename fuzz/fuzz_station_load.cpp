// A full station load from a database of the sample network's rows whose
// field texts come from the input (see StationFields.h), with the program
// folder of the sample network. Errors the loader shows in its error dialog
// are answers; a crash is a fault.
#include "FormHarness.h"
#include "FuzzSupport.h"
#include "StationFields.h"

#include "AnsiString.h"
#include "ErrorDialog.h"
#include "LocalTime.h"
#include "StationTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Fields = std::array<std::string, network::kStationColumns.size()>;

struct Harness : fuzz::FormHarness {
    std::vector<Fields> sample;

    Harness() {
        LocalTime::SetFake(8, 15, 0);
        for (const auto& r : network::StationRows()) sample.push_back(network::StationFields(r));
        for (const auto& t : network::TrainRows())
            db.Train(fixture::RowOf(network::kTrainColumns, network::TrainFields(t)));
        Write(sample);
        env.UseRecordingSound();
        OpenForms();
        form->AppDir = AnsiString::FromUtf8(VELKARO_FUZZ_PROGRAM_DIR);
    }

    void Write(const std::vector<Fields>& rows) {
        db.Exec("BEGIN");
        db.Exec("DELETE FROM Station");
        for (const auto& fields : rows) db.Station(fixture::RowOf(network::kStationColumns, fields));
        db.Exec("COMMIT");
    }
};

Harness* harness = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness = fuzz::StartHarness<Harness>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    harness->NextInput();
    auto rows = harness->sample;
    const size_t columns = network::kStationColumns.size();
    const size_t first = data[0] % rows.size();
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    size_t k = 0, pos = 0;
    for (;;) {
        size_t sep = rest.find(fuzz::kFieldSeparator, pos);
        if (sep == std::string::npos) sep = rest.size();
        rows[(first + k / columns) % rows.size()][k % columns] = rest.substr(pos, sep - pos);
        ++k;
        if (sep == rest.size()) break;
        pos = sep + 1;
    }
    harness->Write(rows);

    TMainForm1* form = harness->form;
    form->NowRosen = AnsiString::FromUtf8(rows[first][0]);
    form->NowEki = AnsiString::FromUtf8(rows[first][2]);
    RunHandler([form] { form->Button0Click(nullptr); });
    return 0;
}
