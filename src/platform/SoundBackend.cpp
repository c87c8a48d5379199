#include "SoundBackend.h"
#include "AudioDevice.h"
#include "Exception.h"
#include "Replaceable.h"
#include "FileCache.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

std::uint32_t readLe32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void writeLe32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// A RIFF chunk never holds more than the rest of the file: the WAV loader
// allocates what a chunk header claims, so a damaged header claiming 4 GB
// would cost 4 GB. Sizes past the end are cut to what the file holds, which
// is what the loader reads of such a file anyway. The loader takes both of
// its forms: "RIFF", size, "WAVE" and the chunks, or "WAVE" and the chunks.
void clampRiffChunks(std::vector<unsigned char>& file) {
    const std::size_t n = file.size();
    std::size_t first = 0; // where the chunks start
    if (n >= 12 && std::memcmp(file.data(), "RIFF", 4) == 0) {
        writeLe32(file.data() + 4, std::min<std::uint64_t>(readLe32(file.data() + 4), n - 8));
        first = 12;
    } else if (n >= 4 && std::memcmp(file.data(), "WAVE", 4) == 0) {
        first = 4;
    } else {
        return;
    }
    for (std::size_t at = first; at + 8 <= n;) {
        const std::uint64_t room = n - at - 8;
        const std::uint64_t size = std::min<std::uint64_t>(readLe32(file.data() + at + 4), room);
        writeLe32(file.data() + at + 4, static_cast<std::uint32_t>(size));
        at += 8 + size + (size & 1);
    }
}

// The whole file, or false with the reason in SDL's error text.
bool readFile(const std::string& utf8Path, std::vector<unsigned char>& out) {
    SDL_RWops* file = SDL_RWFromFile(utf8Path.c_str(), "rb");
    if (!file) return false;
    const Sint64 size = SDL_RWsize(file);
    bool ok = size >= 0 && size <= INT32_MAX;
    if (!ok) SDL_SetError("the file is too large");
    if (ok) {
        out.resize(static_cast<std::size_t>(size));
        ok = SDL_RWread(file, out.data(), 1, out.size()) == out.size();
        if (!ok) SDL_SetError("could not read the whole file");
    }
    SDL_RWclose(file);
    return ok;
}

// The sound in the file in the device's format, or nullptr with the reason in
// SDL's error text. The file is read here so that no file stays open whatever
// the mixer does, and no damaged header can make it allocate more than the
// file holds.
Mix_Chunk* loadWav(const std::string& utf8Path) {
    std::vector<unsigned char> bytes;
    if (!readFile(utf8Path, bytes)) return nullptr;
    clampRiffChunks(bytes);
    static const unsigned char empty = 0;
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.empty() ? &empty : bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = memory ? AudioDevice::LoadWav(memory) : nullptr;
    if (memory) SDL_RWclose(memory);
    return chunk; // holds only the converted samples
}

// A loaded sound, freed once neither the cache nor a channel holds it. A
// channel halts before it lets go, so no chunk is freed while it plays.
using SharedChunk = std::shared_ptr<Mix_Chunk>;

SharedChunk loadSharedWav(const std::string& utf8Path) {
    Mix_Chunk* chunk = loadWav(utf8Path);
    return chunk ? SharedChunk(chunk, AudioDevice::FreeChunk) : nullptr;
}

// What a loaded sound holds: its samples and its header.
std::size_t bytesOf(const SharedChunk& c) { return c ? c->alen + sizeof(Mix_Chunk) : 0; }

class SdlSoundBackend : public SoundBackend {
public:
    ~SdlSoundBackend() override {
        for (int c = 0; c < AudioDevice::kPlayerChannels; ++c) Close(c);
        kept_.Clear();
    }

    void Open(int channel, const std::string& utf8Path) override {
        Close(channel);
        if (AudioDevice::Open() == AudioDevice::Status::Unavailable)
            throw EInOutError(AnsiString::FromUtf8("サウンドデバイスを開けません"));
        AudioDevice::SetEndHandler(channel, ReportSoundEnd);
        SharedChunk chunk = kept_.Get(
            utf8Path, [&] { return loadSharedWav(utf8Path); }, bytesOf);
        const std::string why = chunk ? std::string() : Mix_GetError();
        if (!chunk)
            throw EInOutError(AnsiString::FromUtf8("サウンドファイルを開けません: " + utf8Path + " (" + why + ")"));
        chunks_[channel] = std::move(chunk);
    }

    void Play(int channel) override {
        if (!AudioDevice::Play(channel, chunks_[channel].get()))
            throw EInOutError(AnsiString::FromUtf8(std::string("サウンドを再生できません: ") + Mix_GetError()));
    }

    void Stop(int channel) override { AudioDevice::Halt(channel, true); }

    // Other channels may play the same chunk: it is freed only when the last
    // holder lets go, and each holder halts its own channel first.
    void Close(int channel) override {
        if (!chunks_[channel]) return;
        AudioDevice::Halt(channel, false);
        chunks_[channel].reset();
    }

    void ForgetKept() { kept_.Clear(); }

private:
    SharedChunk chunks_[AudioDevice::kPlayerChannels];
    FileCache<SharedChunk> kept_;
};

SdlSoundBackend& sdlBackend() {
    static SdlSoundBackend backend;
    return backend;
}

SoundBackend& standardBackend() { return sdlBackend(); }

Replaceable<SoundBackend> backends(standardBackend);

} // namespace

SoundBackend* InstallSoundBackend(SoundBackend* backend) {
    SoundBackend* previous = backends.Install(backend);
    // No longer the back end players open with: keep nothing for later.
    if (previous == &sdlBackend() && &backends.Current() != previous) sdlBackend().ForgetKept();
    return previous;
}

SoundBackend& CurrentSoundBackend() { return backends.Current(); }

std::optional<AudioDevice::Format> SharedWavFormat(const std::string& utf8Folder) {
    namespace fs = std::filesystem;
    std::optional<AudioDevice::Format> shared;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(utf8Folder), error)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext != ".wav" || !entry.is_regular_file(error)) continue;
        // The head of the file is enough: its chunks are cut to what was read.
        std::vector<unsigned char> head(4096);
        SDL_RWops* file = SDL_RWFromFile(entry.path().c_str(), "rb");
        if (!file) return std::nullopt;
        head.resize(SDL_RWread(file, head.data(), 1, head.size()));
        SDL_RWclose(file);
        clampRiffChunks(head);
        SDL_AudioSpec spec;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        SDL_RWops* memory = SDL_RWFromConstMem(head.data(), static_cast<int>(head.size()));
        const bool read = memory && SDL_LoadWAV_RW(memory, 1, &spec, &samples, &length);
        if (!read) return std::nullopt;
        SDL_FreeWAV(samples);
        const AudioDevice::Format format{spec.freq, spec.format, spec.channels};
        if (shared && (shared->frequency != format.frequency || shared->channels != format.channels))
            return std::nullopt;
        shared = format;
    }
    return error ? std::nullopt : shared;
}
