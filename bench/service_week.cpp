// A simulated week (7 x 24 h of fake local time on the virtual scheduler) at
// the sample network, with a seeded random station load every 3 to 7 simulated
// minutes, train sounds and announcements on, the real SDL sound back end (on
// SDL's dummy driver) and the recording speech engine of the tests. Prints per
// simulated day the resident memory (VmRSS) and the wall time. Run by hand,
// best in the sanitizer build:
//
//   scripts/build build-asan -DVELKARO_SANITIZE=ON && scripts/make-network build-asan
//   cd build-asan
//   LSAN_OPTIONS=suppressions=$PWD/../tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
//     ./bin/velkaro_week [DAYS]        (with both settings in its environment)
#include "ServiceDay.h"
#include "StationTable.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace {

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int days = argc > 1 ? std::atoi(argv[1]) : 7;
    QApplication qt(argc, argv);

    constexpr int64_t kMinuteMs = 60 * 1000;
    constexpr int64_t kDayMs = 24 * 60 * kMinuteMs;
    const auto& stations = network::StationRows();
    std::mt19937 pick(20240601);
    int loads = 0;
    size_t reported = 0;
    {
        ServiceDay week;
        week.realSound = true;
        week.Open(stations[0].rosenJ, stations[0].ekiJ, 0, 0);
        if (!week.form->S01->Checked() || !week.form->S02->Checked()) {
            std::fprintf(stderr, "sounds or announcements are off\n");
            return 1;
        }
        std::printf("day  VmRSS_kB  wall_s  loads  errors\n");
        std::printf("%3d  %8ld  %6s  %5d  %6d\n", 0, residentKb(), "-", 0, 0);
        for (int day = 1; day <= days; ++day) {
            const auto start = std::chrono::steady_clock::now();
            for (int64_t t = 0; t < kDayMs;) {
                const int64_t step = std::min<int64_t>(kMinuteMs * (3 + pick() % 5), kDayMs - t);
                week.Run(step);
                t += step;
                const auto& s = stations[pick() % stations.size()];
                week.Load(s.rosenJ, s.ekiJ);
                ++loads;
            }
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%3d  %8ld  %6.1f  %5d  %6zu\n", day, residentKb(), wall, loads, week.errors.size());
            std::fflush(stdout);
            for (; reported < week.errors.size() && reported < 5; ++reported)
                std::fprintf(stderr, "error: %s\n", week.errors[reported].c_str());
        }
    }
    return 0;
}
