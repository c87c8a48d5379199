// A full station load, station after station of the sample network in the
// build's program folder (ctest -R sample_network or scripts/make-network
// writes it); one iteration loads one station.
#include "HeadlessApplication.h"
#include "TestEnvironment.h"

#include "DataWindow1.h"
#include "Forms.h"
#include "LocalTime.h"
#include "MainWindow1.h"
#include "Query.h"
#include "StationTable.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <memory>

static void BM_StationLoad(benchmark::State& state) {
    StartHeadlessApplication();
    const QString dir = QStringLiteral(VELKARO_BIN_DIR);
    if (!QFile::exists(dir + "/Velkaro.db")) {
        state.SkipWithError("no sample network in " VELKARO_BIN_DIR);
        return;
    }
    // The players keep the real sound back end: opening the files is part of a load.
    TestEnvironment env;
    TQuery::SetDatabasePath((dir + "/Velkaro.db").toStdString());
    LocalTime::SetFake(8, 15, 0);

    auto app = std::make_unique<TApplication>();
    TDataForm1* data = nullptr;
    TMainForm1* form = nullptr;
    app->CreateForm(data);
    app->CreateForm(form);
    form->S02->setChecked(false);
    form->AppDir = AnsiString::FromQString(dir);

    const auto& rows = network::StationRows();
    size_t next = 0;
    for (auto _ : state) {
        const auto& row = rows[next++ % rows.size()];
        form->NowRosen = AnsiString::FromUtf8(row.rosenJ);
        form->NowEki = AnsiString::FromUtf8(row.ekiJ);
        form->Button0Click(nullptr);
    }
    app.reset();
}
BENCHMARK(BM_StationLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
