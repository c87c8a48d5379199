// What the announcements of the sample network cost the speech worker: the
// kana reading of each text (MeCab, with the names' dictionary beside the
// database) and its synthesis. "reloaded:0" reads with the dictionaries loaded
// once, as the worker does; "reloaded:1" loads them again for each text, for
// comparison. items_per_second counts texts.
#include "HeadlessApplication.h"
#include "SpeechReading.h"
#include "SpeechSynth.h"
#include "StationAnnouncements.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

const std::string& namesDictionary() {
    static const std::string path = NamesDictionaryBeside(VELKARO_BIN_DIR "/Velkaro.db");
    return path;
}

void perText(benchmark::State& state, std::size_t texts) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts));
}

} // namespace

static void BM_JapaneseReading(benchmark::State& state) {
    if (namesDictionary().empty()) return state.SkipWithError("no sample network in " VELKARO_BIN_DIR);
    const bool reload = state.range(0) == 1;
    const std::vector<std::string> texts = StationAnnouncements();
    StartJapaneseReading(namesDictionary());
    for (auto _ : state)
        for (const std::string& t : texts) {
            if (reload) {
                StopJapaneseReading();
                StartJapaneseReading(namesDictionary());
            }
            benchmark::DoNotOptimize(JapaneseReading(t));
        }
    StopJapaneseReading();
    perText(state, texts.size());
}
BENCHMARK(BM_JapaneseReading)->ArgName("reloaded")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_SynthesizeAnnouncements(benchmark::State& state) {
    if (namesDictionary().empty()) return state.SkipWithError("no sample network in " VELKARO_BIN_DIR);
    StartHeadlessApplication(false);
    const bool reload = state.range(0) == 1;
    std::vector<std::wstring> texts;
    for (const std::string& t : StationAnnouncements()) texts.push_back(QString::fromStdString(t).toStdWString());
    StartSpeechSynth(namesDictionary());
    for (auto _ : state)
        for (const std::wstring& t : texts) {
            if (reload) {
                StopSpeechSynth();
                StartSpeechSynth(namesDictionary());
            }
            benchmark::DoNotOptimize(SynthesizeSpeech(t, "ja"));
        }
    StopSpeechSynth();
    perText(state, texts.size());
}
BENCHMARK(BM_SynthesizeAnnouncements)->ArgName("reloaded")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
