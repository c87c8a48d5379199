// Every sound of the busiest station played in turn on its players, with the
// station's pictures in the caches, the real SDL back end on SDL's dummy
// driver: once a round has played, the next plays from memory. A sound read
// and converted again at each play shows as time per round and as read_MB
// (bytes read from files per round); held_MB is what the caches hold.
#include "CacheBudget.h"
#include "HeadlessApplication.h"
#include "MediaPlayer.h"
#include "ServiceDay.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Bytes this process has read from files so far (/proc/self/io).
double bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    double value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

// The sound files the station plays in a whole service day, in the order first heard.
std::vector<std::string> stationSounds(const std::string& line, const std::string& station) {
    ServiceDay day;
    day.Open(line, station, 4, 30);
    std::vector<std::string> sounds;
    std::set<std::string> seen;
    for (int s = 0; s < 24 * 3600; ++s) {
        Scheduler::Advance(1000);
        QCoreApplication::processEvents();
        for (const RecordingSoundBackend::Call& c : day.sound.calls)
            if (c.op == RecordingSoundBackend::Op::Open && seen.insert(c.path).second) sounds.push_back(c.path);
        day.sound.calls.clear();
        day.speech.calls.clear();
    }
    return sounds;
}

} // namespace

static void BM_StationSounds(benchmark::State& state) {
    StartHeadlessApplication();
    const auto [line, station] = ServiceDay().BusiestStation();
    const std::vector<std::string> sounds = stationSounds(line, station);
    ServiceDay day;
    day.realSound = true;
    day.Open(line, station, 3, 0); // the station shown, no train due: only this benchmark plays
    TMediaPlayer* const players[] = {day.form->MediaPlayer1, day.form->MediaPlayer2, day.form->MediaPlayer3,
                                     day.form->MediaPlayer4};
    auto round = [&] {
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            TMediaPlayer* p = players[i % 4];
            p->setFileName(AnsiString::FromUtf8(sounds[i]));
            p->Open();
            p->Play();
        }
    };
    round(); // the first plays read the files
    QCoreApplication::processEvents();
    const double before = bytesRead();
    for (auto _ : state) {
        round();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["sounds"] = static_cast<double>(sounds.size());
    state.counters["read_MB"] = (bytesRead() - before) / n / 1e6;
    state.counters["held_MB"] = static_cast<double>(CacheBudget::Used()) / 1e6;
    for (TMediaPlayer* p : players) p->Close();
}
BENCHMARK(BM_StationSounds)->Unit(benchmark::kMillisecond)->Iterations(50);
