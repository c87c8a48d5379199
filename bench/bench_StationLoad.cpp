// A full station load, station after station of the sample network in the
// build's program folder (ctest -R sample_network or scripts/make-network
// writes it); one iteration loads one station.
#include "DataWindow1.h"
#include "Forms.h"
#include "LocalTime.h"
#include "MainWindow1.h"
#include "Query.h"
#include "StationTable.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

#include <cstdlib>
#include <memory>

static void BM_StationLoad(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static int argc = 1;
    static char name[] = "velkaro_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> qt;
    if (!QCoreApplication::instance()) qt = std::make_unique<QApplication>(argc, argv);

    const QString dir = QStringLiteral(VELKARO_BIN_DIR);
    if (!QFile::exists(dir + "/Velkaro.db")) {
        state.SkipWithError("no sample network in " VELKARO_BIN_DIR);
        return;
    }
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
    LocalTime::UseReal();
}
BENCHMARK(BM_StationLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
