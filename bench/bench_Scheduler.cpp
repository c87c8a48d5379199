// Ticks per second that the virtual scheduler delivers to four 10 ms timers,
// as the motion timers of the four tracks run; one iteration simulates an hour.
#include "HiTimer.h"
#include "Scheduler.h"

#include <benchmark/benchmark.h>
#include <array>

static void BM_FourTenMsTimers(benchmark::State& state) {
    Scheduler::UseVirtual();
    std::array<TLMDHiTimer, 4> timers;
    int64_t ticks = 0;
    for (auto& t : timers) {
        t.setInterval(10);
        t.OnTimer = [&ticks](TObject*) { ++ticks; };
        t.setEnabled(true);
    }
    constexpr int64_t kHourMs = 3600 * 1000;
    for (auto _ : state) {
        Scheduler::Advance(kHourMs);
        benchmark::DoNotOptimize(ticks);
    }
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    state.counters["x real time"] =
        benchmark::Counter(static_cast<double>(kHourMs) / 1000.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FourTenMsTimers)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
