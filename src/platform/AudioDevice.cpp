#include "AudioDevice.h"
#include "Scheduler.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdio>

namespace AudioDevice {
namespace {

// Resting: let go after a spell of silence; the next sound opens it again.
enum class State { Closed, Open, Resting, Failed };
State state = State::Closed;
Format format;

// Silence this long lets the device go, so that its thread and the sound
// server rest between trains.
constexpr int64_t kRestAfterMs = 30000;

std::atomic<EndHandler> handlers[kChannels];
// A channel reports the end of its sound only while armed; the report disarms it.
std::atomic<bool> armed[kChannels];

void channelFinished(int channel) {
    if (channel < 0 || channel >= kChannels) return;
    if (!armed[channel].exchange(false)) return;
    if (EndHandler h = handlers[channel].load()) h(channel);
}

bool valid(int channel) { return channel >= 0 && channel < kChannels; }

void setUpChannels() {
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(channelFinished);
}

// Checks for silence kRestAfterMs after the last sound started.
struct RestCheck final : ScheduledItem {
    Scheduler::Handle handle = Scheduler::Add(this);

    void Arm() { Scheduler::Arm(handle, Scheduler::Now() + kRestAfterMs); }

    void Due(int64_t) override {
        if (state != State::Open) return;
        if (Mix_Playing(-1) > 0) {
            Arm();
            return;
        }
        Mix_CloseAudio(); // no channel plays, so none reports an end
        state = State::Resting;
    }
};

RestCheck& restCheck() {
    static RestCheck& check = *new RestCheck; // lives as long as the scheduler
    return check;
}

// Opens the device again in the format it had, so that sounds already
// converted for it still fit.
bool reopen() {
    if (Mix_OpenAudioDevice(format.frequency, format.format, format.channels, 1024, nullptr, 0) != 0) {
        std::fprintf(stderr, "Velkaro: no audio device: %s\n", Mix_GetError());
        state = State::Failed;
        return false;
    }
    setUpChannels();
    state = State::Open;
    return true;
}

} // namespace

bool Open() {
    if (state == State::Resting) return reopen();
    if (state != State::Closed) return state == State::Open;
    state = State::Failed;
    // The program handles SIGINT and SIGTERM itself (TApplication::Run).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Velkaro: no audio: %s\n", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "Velkaro: no audio device: %s\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    setUpChannels();
    Uint16 fmt = 0;
    Mix_QuerySpec(&format.frequency, &fmt, &format.channels);
    format.format = fmt;
    state = State::Open;
    return true;
}

Format OutputFormat() { return format; }

void SetEndHandler(int channel, EndHandler handler) {
    if (valid(channel)) handlers[channel].store(handler);
}

bool Play(int channel, Mix_Chunk* chunk) {
    // A chunk was made for the device, so it was opened; it may rest now.
    if (!valid(channel) || !chunk || !Open()) return false;
    Halt(channel, false);
    armed[channel].store(true);
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        armed[channel].store(false);
        return false;
    }
    restCheck().Arm();
    return true;
}

void Halt(int channel, bool report) {
    if (state != State::Open || !valid(channel)) return;
    if (!report) armed[channel].store(false);
    Mix_HaltChannel(channel);
    // A channel that had nothing left to play stays quiet.
    armed[channel].store(false);
}

} // namespace AudioDevice
