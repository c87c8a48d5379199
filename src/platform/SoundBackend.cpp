#include "SoundBackend.h"
#include "AudioDevice.h"
#include "Exception.h"

#include <SDL_mixer.h>

namespace {

class SdlSoundBackend : public SoundBackend {
public:
    ~SdlSoundBackend() override {
        for (int c = 0; c < AudioDevice::kPlayerChannels; ++c) Close(c);
    }

    void Open(int channel, const std::string& utf8Path) override {
        Close(channel);
        if (!AudioDevice::Open())
            throw EInOutError(AnsiString::FromUtf8("サウンドデバイスを開けません"));
        AudioDevice::SetEndHandler(channel, ReportSoundEnd);
        // The stream is ours to close: the mixer leaves it open on some failures.
        SDL_RWops* file = SDL_RWFromFile(utf8Path.c_str(), "rb");
        Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
        const std::string why = chunk ? std::string() : Mix_GetError();
        if (file) SDL_RWclose(file);
        if (!chunk)
            throw EInOutError(AnsiString::FromUtf8("サウンドファイルを開けません: " + utf8Path + " (" + why + ")"));
        chunks_[channel] = chunk;
    }

    void Play(int channel) override {
        if (!AudioDevice::Play(channel, chunks_[channel]))
            throw EInOutError(AnsiString::FromUtf8(std::string("サウンドを再生できません: ") + Mix_GetError()));
    }

    void Stop(int channel) override { AudioDevice::Halt(channel, true); }

    void Close(int channel) override {
        if (!chunks_[channel]) return;
        AudioDevice::Halt(channel, false);
        Mix_FreeChunk(chunks_[channel]);
        chunks_[channel] = nullptr;
    }

private:
    Mix_Chunk* chunks_[AudioDevice::kPlayerChannels] = {};
};

SoundBackend* installed = nullptr;

SoundBackend& sdlBackend() {
    static SdlSoundBackend backend;
    return backend;
}

} // namespace

SoundBackend* InstallSoundBackend(SoundBackend* backend) {
    SoundBackend* previous = &CurrentSoundBackend();
    installed = backend;
    return previous;
}

SoundBackend& CurrentSoundBackend() { return installed ? *installed : sdlBackend(); }
