// A whole service day at the busiest station of the sample network on the
// virtual scheduler: how much faster than real time it runs.
#include "ServiceDay.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

namespace {

void BM_ServiceDay(benchmark::State& state) {
    if (!QCoreApplication::instance()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        static QApplication app(argc, argv);
    }
    constexpr int64_t kDayMs = 24LL * 3600 * 1000;
    for (auto _ : state) {
        state.PauseTiming();
        auto day = std::make_unique<ServiceDay>();
        const auto [line, station] = day->BusiestStation();
        day->Open(line, station, 4, 30);
        state.ResumeTiming();
        day->Run(kDayMs);
        state.PauseTiming();
        if (!day->errors.empty()) state.SkipWithError(day->errors.front().c_str());
        day.reset();
        state.ResumeTiming();
    }
    // Virtual milliseconds per real second / 1000 = times faster than real time.
    state.counters["x_real_time"] = benchmark::Counter(double(kDayMs) / 1000.0 * state.iterations(),
                                                       benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ServiceDay)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
