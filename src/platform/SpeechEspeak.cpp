#include "SpeechEspeak.h"
#include "AudioDevice.h"
#include "SpeechOutput.h"
#include "SpeechSynth.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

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
};

} // namespace

// One thread synthesises every control's texts in the order they were spoken
// and posts the sound to the main thread.
struct EspeakSpeechEngine::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::thread thread;

    Worker() : thread([this] { run(); }) {}
    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            jobs.clear();
        }
        wake.notify_all();
        thread.join();
    }

    void push(Job job) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            std::vector<std::uint8_t> bytes;
            try {
                bytes = SpeechOutput::ToDeviceFormat(SynthesizeSpeech(job.text, job.voice), job.format);
            } catch (...) {
                continue; // a text that cannot be spoken is skipped
            }
            QCoreApplication* app = QCoreApplication::instance();
            if (!app) continue;
            QMetaObject::invokeMethod(
                app,
                [control = job.control, serial = job.serial, b = std::move(bytes)]() mutable {
                    SpeechOutput::Enqueue(control, serial, std::move(b));
                },
                Qt::QueuedConnection);
        }
    }
};

EspeakSpeechEngine::EspeakSpeechEngine() = default;
EspeakSpeechEngine::~EspeakSpeechEngine() = default;

const char* EspeakSpeechEngine::EspeakVoice(int engine) { return engine == 2 ? "en" : "ja"; }

void EspeakSpeechEngine::Attach(int control) {
    StartSpeechSynth();
    if (!worker_) worker_ = std::make_unique<Worker>();
    SpeechOutput::Attach(control);
    selected_[control - 1] = 1;
}

void EspeakSpeechEngine::Detach(int control) { SpeechOutput::Detach(control); }

const std::vector<SpeechVoice>& EspeakSpeechEngine::Voices() const { return voices(); }

void EspeakSpeechEngine::Select(int control, int engine) {
    if (engine >= 1 && engine <= static_cast<int>(voices().size())) selected_[control - 1] = engine;
}

void EspeakSpeechEngine::Speak(int control, const std::wstring& text) {
    if (text.empty() || !worker_ || !AudioDevice::Open()) return;
    worker_->push(Job{control, SpeechOutput::Serial(control), EspeakVoice(selected_[control - 1]), text,
                      AudioDevice::OutputFormat()});
}
