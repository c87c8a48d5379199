// What the sound device costs when it opens again after its rest and when it
// lets go: the main thread only asks (the iteration time, main_max_ms); the
// device's thread opens it (open_*_ms, until the result is back on the main
// thread) and closes it (close_*_ms, until its audio thread has ended).
// SDL_AUDIODRIVER picks the driver (dummy unless set, e.g. to pulseaudio).
#include "AudioDevice.h"
#include "HeadlessApplication.h"
#include "Scheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool audioThreadRuns() {
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm("/proc/self/task/" + task + "/comm");
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio")) return true;
    }
    return false;
}

// Runs the event loop until the device is open (or failed).
bool openDevice() {
    AudioDevice::Status status;
    while ((status = AudioDevice::Open()) == AudioDevice::Status::Opening)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return status == AudioDevice::Status::Open;
}

} // namespace

static void BM_SoundDeviceRestAndReopen(benchmark::State& state) {
    StartHeadlessApplication(false);
    Scheduler::UseVirtual();
    if (!openDevice()) {
        state.SkipWithError("no sound device");
        return;
    }
    double mainMax = 0, openSum = 0, openMax = 0, closeSum = 0, closeMax = 0;
    for (auto _ : state) {
        // Half a minute of silence: the device lets go.
        const Clock::time_point rest = Clock::now();
        Scheduler::Advance(30000);
        while (audioThreadRuns()) {
            QCoreApplication::processEvents();
            QThread::usleep(200);
        }
        QCoreApplication::processEvents();
        const double close = msSince(rest);
        const Clock::time_point ask = Clock::now();
        AudioDevice::Open();
        const double main = msSince(ask);
        if (!openDevice()) {
            state.SkipWithError("the device did not open again");
            return;
        }
        const double open = msSince(ask);
        state.SetIterationTime(main / 1000);
        mainMax = std::max(mainMax, main);
        openSum += open;
        openMax = std::max(openMax, open);
        closeSum += close;
        closeMax = std::max(closeMax, close);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["main_max_ms"] = mainMax;
    state.counters["open_mean_ms"] = openSum / n;
    state.counters["open_max_ms"] = openMax;
    state.counters["close_mean_ms"] = closeSum / n;
    state.counters["close_max_ms"] = closeMax;
}
BENCHMARK(BM_SoundDeviceRestAndReopen)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
