#include "SpeechEspeak.h"
#include "AudioDevice.h"
#include "BackEndThreads.h"
#include "Query.h"
#include "SpeechCache.h"
#include "SpeechOutput.h"
#include "SpeechReading.h"
#include "SpeechSynth.h"
#include "WorkerQueue.h"

namespace {

const std::vector<SpeechVoice>& voices() {
    static const std::vector<SpeechVoice> v = {
        {L"L&H TTS3000", 1, 1041},
        {L"TruVoice", 2, 1033},
    };
    return v;
}

struct Job {
    int control;
    std::uint64_t serial;
    std::string voice;
    std::wstring text;
    AudioDevice::Format format;
    SpeechCache::Bytes kept; // the speech made for the text before, if any
    std::shared_ptr<SpeechCache> spoken;
};

// Runs on the worker: synthesises the text unless it was kept, and posts the
// sound to the main thread, where new speech is kept for the next time.
void Synthesise(const Job& job) {
    std::vector<std::uint8_t> made;
    if (!job.kept) {
        try {
            made = SpeechOutput::ToDeviceFormat(SynthesizeSpeech(job.text, job.voice), job.format);
        } catch (...) {
            return; // a text that cannot be spoken is skipped
        }
    }
    BackEndThreads::PostToMain([job, made = std::move(made)]() mutable {
        SpeechCache::Bytes speech =
            job.kept ? job.kept : job.spoken->Keep(job.voice, job.text, job.format, std::move(made));
        SpeechOutput::Enqueue(job.control, job.serial, *speech);
    });
}

} // namespace

EspeakSpeechEngine::EspeakSpeechEngine() : spoken_(std::make_shared<SpeechCache>()) {}
EspeakSpeechEngine::~EspeakSpeechEngine() = default;

const char* EspeakSpeechEngine::EspeakVoice(int engine) { return engine == 2 ? "en" : "ja"; }

void EspeakSpeechEngine::Attach(int control) {
    // The worker reads with the dictionaries chosen here, never the database path.
    StartSpeechSynth(NamesDictionaryBeside(TQuery::DatabasePath()));
    if (!worker_) worker_ = std::make_unique<WorkerQueue>();
    SpeechOutput::Attach(control);
    selected_[control - 1] = 1;
}

void EspeakSpeechEngine::Detach(int control) { SpeechOutput::Detach(control); }

const std::vector<SpeechVoice>& EspeakSpeechEngine::Voices() const { return voices(); }

void EspeakSpeechEngine::Select(int control, int engine) {
    if (engine >= 1 && engine <= static_cast<int>(voices().size())) selected_[control - 1] = engine;
}

void EspeakSpeechEngine::Speak(int control, const std::wstring& text) {
    if (text.empty() || !worker_ || !BackEndThreads::Ready() || AudioDevice::Open() == AudioDevice::Status::Unavailable)
        return;
    // Every control's texts are synthesised one at a time, in the order spoken.
    const char* voice = EspeakVoice(selected_[control - 1]);
    const AudioDevice::Format format = AudioDevice::OutputFormat();
    worker_->Post([job = Job{control, SpeechOutput::Serial(control), voice, text, format,
                             spoken_->Find(voice, text, format), spoken_}] { Synthesise(job); });
}
