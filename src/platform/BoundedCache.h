// Values kept under a key within the program's one cache budget
// (CacheBudget): each entry counts the bytes its value holds and its own
// bookkeeping, and the least recently used entries of all caches go first.
// Main thread only.
#pragma once

#include "CacheBudget.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

template <class Key, class T, class Hash = std::hash<Key>>
class BoundedCache : public CacheBudget::Member {
public:
    BoundedCache() = default;
    ~BoundedCache() override { Clear(); }

    // The value kept under key, marked as just used; null when none is kept.
    T* Find(const Key& key) {
        auto it = kept_.find(key);
        if (it == kept_.end()) return nullptr;
        Touch(it->second.ticket);
        return &it->second.value;
    }

    // Keeps value, holding `bytes` beyond its own object, under key in place
    // of what was kept there. A value of 0 bytes (a failure) or of more than
    // the whole budget is not kept.
    void Keep(const Key& key, T value, std::size_t bytes) {
        Erase(key);
        if (bytes == 0) return;
        bytes += kEntryBytes;
        if (!MakeRoom(bytes)) return;
        auto it = kept_.emplace(key, Kept{std::move(value), {}}).first;
        it->second.ticket = Add(&it->first, bytes);
    }

    void Erase(const Key& key) {
        auto it = kept_.find(key);
        if (it != kept_.end()) drop(it);
    }

    // Lets go of every kept value.
    void Clear() {
        while (!kept_.empty()) drop(kept_.begin());
    }

    std::size_t Count() const { return kept_.size(); }

private:
    struct Kept {
        T value;
        Ticket ticket;
    };
    using Map = std::unordered_map<Key, Kept, Hash>;

    // A map node with its bucket slot, and the entry's place in the budget's order.
    static constexpr std::size_t kEntryBytes =
        sizeof(typename Map::value_type) + 3 * sizeof(void*) + sizeof(CacheBudget::Charge) + 2 * sizeof(void*);

    void drop(typename Map::iterator it) {
        Remove(it->second.ticket);
        [[maybe_unused]] T gone = std::move(it->second.value); // let go after the entry is out
        kept_.erase(it);
    }

    void Evict(const void* entry) override { Erase(*static_cast<const Key*>(entry)); }
    void EvictAll() override { Clear(); }

    Map kept_;
};
