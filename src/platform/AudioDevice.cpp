#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdio>

namespace AudioDevice {
namespace {

enum class State { Closed, Open, Failed };
State state = State::Closed;
Format format;

std::atomic<EndHandler> handlers[kChannels];
// A channel reports the end of its sound only while armed; the report disarms it.
std::atomic<bool> armed[kChannels];

void channelFinished(int channel) {
    if (channel < 0 || channel >= kChannels) return;
    if (!armed[channel].exchange(false)) return;
    if (EndHandler h = handlers[channel].load()) h(channel);
}

bool valid(int channel) { return channel >= 0 && channel < kChannels; }

} // namespace

bool Open() {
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
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(channelFinished);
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
    if (state != State::Open || !valid(channel) || !chunk) return false;
    Halt(channel, false);
    armed[channel].store(true);
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        armed[channel].store(false);
        return false;
    }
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
