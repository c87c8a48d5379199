// Values kept under a key, bounded in bytes and in count: the least recently
// used go first. Not thread-safe: the owner guards it when it is shared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

template <class Key, class T, class Hash = std::hash<Key>>
class BoundedCache {
public:
    BoundedCache(std::size_t maxBytes, std::size_t maxCount) : maxBytes_(maxBytes), maxCount_(maxCount) {}

    // The value kept under key, marked as just used; null when none is kept.
    T* Find(const Key& key) {
        auto it = kept_.find(key);
        if (it == kept_.end()) return nullptr;
        it->second.used = ++clock_;
        return &it->second.value;
    }

    // Keeps value under key in place of what was kept there. A value of 0
    // bytes (a failure) or of more than the whole budget is not kept.
    void Keep(const Key& key, T value, std::size_t bytes) {
        Erase(key);
        if (bytes == 0 || bytes > maxBytes_) return;
        makeRoom(bytes);
        bytes_ += bytes;
        kept_.emplace(key, Kept{std::move(value), bytes, ++clock_});
    }

    void Erase(const Key& key) {
        auto it = kept_.find(key);
        if (it != kept_.end()) drop(it);
    }

    // Lets go of every kept value.
    void Clear() {
        kept_.clear();
        bytes_ = 0;
    }

private:
    struct Kept {
        T value;
        std::size_t bytes;
        std::uint64_t used; // when it was last asked for
    };
    using Map = std::unordered_map<Key, Kept, Hash>;

    void drop(typename Map::iterator it) {
        bytes_ -= it->second.bytes;
        kept_.erase(it);
    }

    // Drops the least recently used until one of `incoming` bytes fits.
    void makeRoom(std::size_t incoming) {
        while (!kept_.empty() && (kept_.size() >= maxCount_ || bytes_ + incoming > maxBytes_)) {
            auto oldest = kept_.begin();
            for (auto it = kept_.begin(); it != kept_.end(); ++it)
                if (it->second.used < oldest->second.used) oldest = it;
            drop(oldest);
        }
    }

    const std::size_t maxBytes_, maxCount_;
    Map kept_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};
