#include "SpeechEspeak.h"
#include "AudioDevice.h"
#include "SpeechCache.h"
#include "SpeechOutput.h"
#include "SpeechSynth.h"
#include "WorkerQueue.h"

#include <QCoreApplication>
#include <QMetaObject>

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
    std::shared_ptr<SpeechCache> spoken;
};

// Runs on the worker: synthesises the text and posts the sound to the main thread.
void Synthesise(const Job& job) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = *job.spoken->Get(job.voice, job.text, job.format, [&] {
            return SpeechOutput::ToDeviceFormat(SynthesizeSpeech(job.text, job.voice), job.format);
        });
    } catch (...) {
        return; // a text that cannot be spoken is skipped
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [control = job.control, serial = job.serial, b = std::move(bytes)]() mutable {
            SpeechOutput::Enqueue(control, serial, std::move(b));
        },
        Qt::QueuedConnection);
}

} // namespace

// A busy station's announcements, in both voices, at about a megabyte each.
EspeakSpeechEngine::EspeakSpeechEngine() : spoken_(std::make_shared<SpeechCache>(32 << 20, 64)) {}
EspeakSpeechEngine::~EspeakSpeechEngine() = default;

const char* EspeakSpeechEngine::EspeakVoice(int engine) { return engine == 2 ? "en" : "ja"; }

void EspeakSpeechEngine::ForgetSpoken() { spoken_->Clear(); }

void EspeakSpeechEngine::Attach(int control) {
    StartSpeechSynth();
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
    if (text.empty() || !worker_ || AudioDevice::Open() == AudioDevice::Status::Unavailable) return;
    // Every control's texts are synthesised one at a time, in the order spoken.
    worker_->Post([job = Job{control, SpeechOutput::Serial(control), EspeakVoice(selected_[control - 1]), text,
                             AudioDevice::OutputFormat(), spoken_}] { Synthesise(job); });
}
