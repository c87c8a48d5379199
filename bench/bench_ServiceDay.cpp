// A whole service day at the busiest station of the sample network on the
// virtual scheduler: how much faster than real time it runs.
#include "HeadlessApplication.h"
#include "ServiceDay.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ServiceDay(benchmark::State& state) {
    StartHeadlessApplication();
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
    state.counters["x_real_time"] =
        benchmark::Counter(double(kDayMs) / 1000.0 * state.iterations(), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ServiceDay)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
