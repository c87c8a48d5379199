// Sound files loaded into the mixer's format, kept per file version so that a
// sound played again is neither read nor converted again. Main thread only.
#pragma once

#include "FileVersion.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

// A loaded sound, freed once neither the cache nor a channel holds it. A
// channel halts before it lets go, so no chunk is freed while it plays.
using SharedChunk = std::shared_ptr<Mix_Chunk>;

class SoundChunks {
public:
    // Keeps at most maxBytes of samples and maxFiles files, dropping the least
    // recently used first.
    SoundChunks(std::size_t maxBytes, std::size_t maxFiles);

    // The sound in the file: the kept one when the file is as at its last load,
    // else what load() gives (a chunk the cache then owns, or nullptr for a
    // failure, which is not kept).
    SharedChunk Load(const std::string& localPath, const std::function<Mix_Chunk*()>& load);

    // Lets go of every kept sound; those a channel still holds go with it.
    void Clear();

    std::size_t Bytes() const { return bytes_; }

private:
    struct Kept {
        FileVersion version;
        SharedChunk chunk;
        std::size_t bytes;
        std::uint64_t used; // when it was last asked for
    };
    using Files = std::unordered_map<std::string, Kept>;

    void drop(Files::iterator it);
    void makeRoom(std::size_t incoming);

    const std::size_t maxBytes_, maxFiles_;
    Files files_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};
