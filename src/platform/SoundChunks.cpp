/*
 * Caches loaded sounds by path and reuses a kept chunk only while the file's version is unchanged.
 * Entries are evicted least recently used first, by a counter, so the file count and byte total
 * stay within the limits. bytes_ is the sum of the kept entries' sizes and changes only in Load,
 * drop and Clear.
 */
#include "SoundChunks.h"

#include <SDL_mixer.h>

SoundChunks::SoundChunks(std::size_t maxBytes, std::size_t maxFiles) : maxBytes_(maxBytes), maxFiles_(maxFiles) {}

SharedChunk SoundChunks::Load(const std::string& localPath, const std::function<Mix_Chunk*()>& load) {
    const std::optional<FileVersion> version = ReadFileVersion(localPath);
    auto it = files_.find(localPath);
    if (it != files_.end()) {
        if (version && it->second.version == *version) {
            it->second.used = ++clock_;
            return it->second.chunk;
        }
        drop(it);
    }
    Mix_Chunk* loaded = load();
    if (!loaded) return nullptr;
    SharedChunk chunk(loaded, Mix_FreeChunk);
    const std::size_t bytes = loaded->alen;
    // A file whose version cannot be read, or one larger than the whole budget, is handed back
    // without being kept. makeRoom runs first so the limits still hold after the insert.
    if (version && bytes <= maxBytes_) {
        makeRoom(bytes);
        bytes_ += bytes;
        files_.emplace(localPath, Kept{*version, chunk, bytes, ++clock_});
    }
    return chunk;
}

void SoundChunks::Clear() {
    files_.clear();
    bytes_ = 0;
}

void SoundChunks::drop(Files::iterator it) {
    bytes_ -= it->second.bytes;
    files_.erase(it);
}

void SoundChunks::makeRoom(std::size_t incoming) {
    while (!files_.empty() && (files_.size() >= maxFiles_ || bytes_ + incoming > maxBytes_)) {
        auto oldest = files_.begin();
        for (auto it = files_.begin(); it != files_.end(); ++it)
            if (it->second.used < oldest->second.used) oldest = it;
        drop(oldest);
    }
}
