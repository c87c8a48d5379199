#include "AudioDevice.h"
#include "BackEndThreads.h"
#include "Paths.h"
#include "Scheduler.h"
#include "SoundBackend.h"
#include "WorkerQueue.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace AudioDevice {
namespace {

// Main thread. While Opening or Closing the device's thread owns the mixer.
enum class State { Closed, Opening, Open, Closing };
State state = State::Closed;

// The mixer's format when the program's sounds share none (see OutputFormat).
const Format kStandardFormat{44100, MIX_DEFAULT_FORMAT, 2};
// Speech comes at this rate: the mixer never runs below it.
constexpr int kSpeechRate = 22050;

Format chooseFormat() {
    // The program's sounds live in the Sound folder beside it.
    const std::optional<Format> shared = SharedWavFormat(LocalPath(ProgramDir() + "/Sound"));
    if (!shared || shared->frequency < kSpeechRate || shared->channels < 1 || shared->channels > 2)
        return kStandardFormat;
    return Format{shared->frequency, MIX_DEFAULT_FORMAT, shared->channels};
}

// Chosen once, before the device first opens and before any sound is made for it.
const Format& format() {
    static const Format chosen = chooseFormat();
    return chosen;
}

// Samples per mix: about 23 ms, as 1024 at 44,100 Hz.
int mixSamples(int frequency) {
    int samples = 256;
    while (samples < 4096 && 2 * samples * 44100 <= 1024 * frequency) samples *= 2;
    return samples;
}

// Silence this long lets the device go, so that its thread and the sound
// server rest between trains.
constexpr int64_t kRestAfterMs = 30000;

// A spell of failed openings: the next try is not before retryAt.
bool failing = false;
int64_t retryAt = 0;
int openingsToFail = 0;

// For tests: openings wait on the device's thread while held.
std::mutex holdMutex;
std::condition_variable holdReleased;
bool holding = false;
int held = 0; // openings waiting

std::atomic<EndHandler> handlers[kChannels];
// A channel reports the end of its sound only while armed; the report disarms it.
std::atomic<bool> armed[kChannels];
// Sounds waiting for the device to open.
Mix_Chunk* waiting[kChannels] = {};
// Chunks freed while the device's thread was busy.
std::vector<Mix_Chunk*> toFree;

void soundEnded();

void channelFinished(int channel) {
    if (channel < 0 || channel >= kChannels) return;
    BackEndThreads::PostToMain(soundEnded); // the rest counts from here
    if (!armed[channel].exchange(false)) return;
    if (EndHandler h = handlers[channel].load()) h(channel);
}

bool valid(int channel) { return channel >= 0 && channel < kChannels; }

bool threadBusy() { return state == State::Opening || state == State::Closing; }

WorkerQueue& deviceThread() {
    static WorkerQueue& worker = *new WorkerQueue; // stopped with the application (BackEndThreads)
    return worker;
}

// Runs work on the device's thread and then done with its result on the
// main thread; both at once without an application to post to.
void offMainThread(std::function<std::string()> work, void (*done)(const std::string&)) {
    if (!BackEndThreads::Ready()) {
        done(work());
        return;
    }
    deviceThread().Post([work = std::move(work), done] {
        std::string result = work();
        BackEndThreads::PostToMain([result, done] { done(result); });
    });
}

// Device's thread: opens SDL audio and the mixer; the reason when it cannot.
std::string openDevice(bool fail, Format f) {
    {
        std::unique_lock<std::mutex> lock(holdMutex);
        ++held;
        holdReleased.wait(lock, [] { return !holding; });
        --held;
    }
    if (fail) return "the device is busy";
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudioDevice(f.frequency, f.format, f.channels, mixSamples(f.frequency), nullptr, 0) != 0) {
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO); // the next try may find another driver
        return why;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(channelFinished);
    return {};
}

void freeWaitingChunks() {
    for (Mix_Chunk* c : toFree) Mix_FreeChunk(c);
    toFree.clear();
}

void closed(const std::string&) {
    if (state != State::Closing) return; // a sound came meanwhile and opens it again
    state = State::Closed;
    freeWaitingChunks();
}

// Checks for silence kRestAfterMs after the device opened, a sound started
// or a sound ended.
struct RestCheck final : ScheduledItem {
    Scheduler::Handle handle = Scheduler::Add(this);

    void Arm() { Scheduler::Arm(handle, Scheduler::Now() + kRestAfterMs); }

    void Due(int64_t) override {
        if (state != State::Open) return;
        if (Mix_Playing(-1) > 0) {
            Arm();
            return;
        }
        state = State::Closing;
        offMainThread(
            [] {
                Mix_CloseAudio();
                return std::string();
            },
            closed); // no channel plays, so none reports an end
    }
};

RestCheck& restCheck() {
    static RestCheck& check = *new RestCheck; // lives as long as the scheduler
    return check;
}

// Main thread, posted by the audio thread (or a halt) when a channel stops.
void soundEnded() {
    if (state == State::Open) restCheck().Arm();
}

// The application quits (or a test ends): the device's thread is idle, so
// the mixer is the main thread's. Closes the device and forgets what was
// waiting for it, the rest check and a spell of failures.
void stopped() {
    while (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
    state = State::Closed;
    for (int c = 0; c < kChannels; ++c) {
        waiting[c] = nullptr;
        armed[c].store(false);
    }
    freeWaitingChunks();
    Scheduler::Disarm(restCheck().handle);
    failing = false;
    retryAt = 0;
    openingsToFail = 0;
}

bool start(int channel, Mix_Chunk* chunk) {
    restCheck().Arm();
    armed[channel].store(true);
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        armed[channel].store(false);
        return false;
    }
    return true;
}

void opened(const std::string& why) {
    const bool ok = why.empty();
    state = ok ? State::Open : State::Closed;
    freeWaitingChunks();
    if (!ok) {
        if (!failing) std::fprintf(stderr, "Velkaro: no audio device: %s\n", why.c_str());
        failing = true;
        retryAt = Scheduler::Now() + kRetryAfterMs;
    } else {
        failing = false;
        restCheck().Arm();
    }
    for (int c = 0; c < kChannels; ++c) {
        Mix_Chunk* chunk = waiting[c];
        waiting[c] = nullptr;
        if (!chunk || (ok && start(c, chunk))) continue;
        armed[c].store(true); // lost: it ends at once
        channelFinished(c);
    }
}

void startOpening() {
    BackEndThreads::AtStop(stopped);
    // The program handles SIGINT and SIGTERM itself (TApplication::Run). Set
    // once, before the device's thread runs: SDL's hints are a plain list
    // that the main thread reads too.
    static const bool hinted = SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    (void)hinted;
    state = State::Opening;
    const bool fail = openingsToFail > 0;
    if (fail) --openingsToFail;
    offMainThread([fail, f = format()] { return openDevice(fail, f); }, opened);
}

} // namespace

Status Open() {
    switch (state) {
    case State::Open: return Status::Open;
    case State::Opening: return Status::Opening;
    case State::Closing:
        startOpening(); // after the closing, on the same thread
        break;
    case State::Closed:
        if (failing && Scheduler::Now() < retryAt) return Status::Unavailable;
        startOpening();
        break;
    }
    if (state == State::Opening) return Status::Opening;
    return state == State::Open ? Status::Open : Status::Unavailable;
}

Format OutputFormat() { return format(); }

Mix_Chunk* LoadWav(SDL_RWops* src) {
    SDL_AudioSpec spec;
    Uint8* sound = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(src, 0, &spec, &sound, &length)) return nullptr;
    SDL_AudioCVT cvt;
    const Format& to = format();
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, to.format, static_cast<Uint8>(to.channels),
                          to.frequency) < 0 ||
        length > INT32_MAX) {
        SDL_FreeWAV(sound);
        return nullptr;
    }
    if (cvt.needed) {
        // The conversion works in place in len * len_mult bytes, whole frames only.
        const Uint32 frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
        cvt.len = static_cast<int>(frame ? length - length % frame : length);
        cvt.buf = static_cast<Uint8*>(SDL_calloc(1, static_cast<size_t>(cvt.len) * cvt.len_mult));
        if (cvt.buf && cvt.len > 0) std::memcpy(cvt.buf, sound, static_cast<size_t>(cvt.len));
        SDL_FreeWAV(sound);
        if (!cvt.buf) {
            SDL_OutOfMemory();
            return nullptr;
        }
        if (SDL_ConvertAudio(&cvt) < 0) {
            SDL_free(cvt.buf);
            return nullptr;
        }
        sound = cvt.buf;
        length = static_cast<Uint32>(cvt.len_cvt);
        // Hold only the converted sound, not the work room around it.
        if (length > 0)
            if (void* fitted = SDL_realloc(sound, length)) sound = static_cast<Uint8*>(fitted);
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(sound);
        SDL_OutOfMemory();
        return nullptr;
    }
    *chunk = Mix_Chunk{1, sound, length, MIX_MAX_VOLUME};
    return chunk;
}

Mix_Chunk* WrapRaw(std::uint8_t* bytes, std::uint32_t length) {
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (chunk) *chunk = Mix_Chunk{0, bytes, length, MIX_MAX_VOLUME};
    return chunk;
}

void FreeChunk(Mix_Chunk* chunk) {
    if (!chunk) return;
    for (Mix_Chunk*& w : waiting)
        if (w == chunk) w = nullptr;
    if (threadBusy()) toFree.push_back(chunk);
    else Mix_FreeChunk(chunk);
}

void SetEndHandler(int channel, EndHandler handler) {
    if (valid(channel)) handlers[channel].store(handler);
}

bool Play(int channel, Mix_Chunk* chunk) {
    if (!valid(channel) || !chunk) return false;
    const Status status = Open();
    if (status == Status::Unavailable) return false;
    Halt(channel, false);
    if (status == Status::Opening) {
        armed[channel].store(true);
        waiting[channel] = chunk;
        return true;
    }
    return start(channel, chunk);
}

void Halt(int channel, bool report) {
    if (!valid(channel)) return;
    if (!report) armed[channel].store(false);
    if (waiting[channel]) {
        waiting[channel] = nullptr;
        channelFinished(channel);
    }
    if (state == State::Open) Mix_HaltChannel(channel);
    // A channel that had nothing left to play stays quiet.
    armed[channel].store(false);
}

void FailOpenings(int n) {
    openingsToFail = n;
    if (n == 0) failing = false;
}

void HoldOpenings(bool hold) {
    {
        std::lock_guard<std::mutex> lock(holdMutex);
        holding = hold;
    }
    holdReleased.notify_all();
}

int HeldOpenings() {
    std::lock_guard<std::mutex> lock(holdMutex);
    return held;
}

} // namespace AudioDevice
