/*
 * Keeps a queue of speech pieces for each control and plays the front piece on the control's
 * speech channel. The audio thread's end report is posted to the main thread together with the
 * control's serial; there, ended pops the finished piece and starts the next one. Serials tie
 * sound and end reports to one attachment: Attach issues a fresh serial, while Detach and Reset
 * set it to zero, so stale reports and late Enqueues are dropped.
 */
#include "SpeechOutput.h"
#include "BackEndThreads.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <memory>

namespace SpeechOutput {
namespace {

// The chunk is wrapped lazily around bytes. The destructor frees the chunk before the member bytes
// are destroyed, so the buffer outlives it.
struct Piece {
    std::vector<std::uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
    ~Piece() {
        AudioDevice::FreeChunk(chunk); // halts a channel still playing it
    }
};

struct Slot {
    std::deque<std::unique_ptr<Piece>> queue; // front is playing while `playing`
    bool playing = false;
};

Slot voiceSlots[AudioDevice::kSpeechChannels];
// Read by the audio thread in channelEnded, hence atomic; 0 means the control is not attached.
std::atomic<std::uint64_t> serials[AudioDevice::kSpeechChannels];
std::uint64_t nextSerial = 1;
Observer observer;

bool valid(int control) { return control >= 1 && control <= AudioDevice::kSpeechChannels; }

double seconds(const Piece& p) {
    AudioDevice::Format f = AudioDevice::OutputFormat();
    // 44100 Hz with 2 channels of 16-bit samples gives 176400 bytes a second, so a piece of 352800
    // bytes lasts 2 s.
    double bytesPerSecond = double(f.frequency) * f.channels * (SDL_AUDIO_BITSIZE(f.format) / 8);
    return bytesPerSecond > 0 ? p.bytes.size() / bytesPerSecond : 0.0;
}

void notify(int control, Event e, double s) {
    if (observer) observer(control, e, s);
}

void startNext(int control) {
    Slot& slot = voiceSlots[control - 1];
    // A piece that cannot be wrapped or played is discarded and the next one is tried, so the loop
    // ends with one piece playing or with an empty queue.
    while (!slot.playing && !slot.queue.empty()) {
        Piece& p = *slot.queue.front();
        if (!p.chunk) p.chunk = AudioDevice::WrapRaw(p.bytes.data(), static_cast<std::uint32_t>(p.bytes.size()));
        if (p.chunk && AudioDevice::Play(AudioDevice::SpeechChannel(control), p.chunk)) {
            slot.playing = true;
            notify(control, Event::Start, seconds(p));
        } else {
            slot.queue.pop_front();
        }
    }
}

void ended(int control, std::uint64_t serial) {
    // A report posted under an earlier attachment is ignored, so a control attached again in the
    // meantime is not advanced by the old channel's end.
    if (serials[control - 1].load() != serial) return;
    Slot& slot = voiceSlots[control - 1];
    if (!slot.playing) return;
    double s = seconds(*slot.queue.front());
    slot.queue.pop_front();
    slot.playing = false;
    notify(control, Event::End, s);
    startNext(control);
}

// Audio thread: hand the end to the main thread.
void channelEnded(int channel) {
    // Speech channels are numbered after the player channels: channel kPlayerChannels maps to
    // control 1.
    int control = channel - AudioDevice::kPlayerChannels + 1;
    if (!valid(control)) return;
    std::uint64_t serial = serials[control - 1].load();
    if (serial == 0) return;
    BackEndThreads::PostToMain([control, serial] { ended(control, serial); });
}

void clear(int control) {
    AudioDevice::Halt(AudioDevice::SpeechChannel(control), false);
    voiceSlots[control - 1] = Slot{};
}

} // namespace

std::uint64_t Attach(int control) {
    if (!valid(control)) return 0;
    BackEndThreads::Ready(); // for the end reports
    clear(control);
    AudioDevice::SetEndHandler(AudioDevice::SpeechChannel(control), channelEnded);
    std::uint64_t s = nextSerial++;
    serials[control - 1].store(s);
    return s;
}

void Detach(int control) {
    if (!valid(control)) return;
    serials[control - 1].store(0);
    clear(control);
}

std::uint64_t Serial(int control) { return valid(control) ? serials[control - 1].load() : 0; }

std::vector<std::uint8_t> ToDeviceFormat(const SpeechPcm& pcm, const AudioDevice::Format& format) {
    std::vector<std::uint8_t> out;
    if (pcm.samples.empty() || pcm.sampleRate <= 0 || format.frequency <= 0) return out;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, pcm.sampleRate, format.format, static_cast<Uint8>(format.channels),
                          format.frequency) < 0)
        return out;
    const int len = static_cast<int>(pcm.samples.size() * sizeof(std::int16_t));
    const auto* samples = reinterpret_cast<const std::uint8_t*>(pcm.samples.data());
    if (!cvt.needed) return std::vector<std::uint8_t>(samples, samples + len);
    // The conversion works in place in len * len_mult bytes; only the part it
    // writes is kept, and the work buffer is not cleared first.
    std::unique_ptr<std::uint8_t[]> work(new std::uint8_t[static_cast<size_t>(len) * cvt.len_mult]);
    std::memcpy(work.get(), samples, static_cast<size_t>(len));
    cvt.buf = work.get();
    cvt.len = len;
    if (SDL_ConvertAudio(&cvt) < 0) return out;
    // len_cvt can differ from len: 1000 mono 16-bit samples (len 2000) turned from 22050 Hz into
    // 44100 Hz stereo come to about 8000 bytes.
    out.assign(work.get(), work.get() + cvt.len_cvt);
    return out;
}

void Enqueue(int control, std::uint64_t serial, std::vector<std::uint8_t> bytes) {
    // Speech made for an earlier attachment carries an old serial and is dropped here, as is empty
    // speech.
    if (!valid(control) || serial == 0 || serials[control - 1].load() != serial || bytes.empty()) return;
    auto piece = std::make_unique<Piece>();
    piece->bytes = std::move(bytes);
    voiceSlots[control - 1].queue.push_back(std::move(piece));
    startNext(control);
}

void SetObserver(Observer o) { observer = std::move(o); }

void Reset() {
    for (int control = 1; control <= AudioDevice::kSpeechChannels; ++control) {
        serials[control - 1].store(0);
        clear(control);
    }
    observer = {};
}

} // namespace SpeechOutput
