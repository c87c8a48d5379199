// The one memory budget that every cache of the program shares (pictures,
// sounds, speech, thumbnails, keyed pictures, text measures). Each entry
// counts the bytes it really holds; when a new entry would take the total
// past the limit, the least recently used entries go first, whichever cache
// holds them. Main thread only.
#pragma once

#include <cstddef>
#include <list>

namespace CacheBudget {

// Every sound of a busy station as stored (the mixer runs at their format),
// with its speech and pictures, so that a running station stays within 90 MB
// resident.
constexpr std::size_t kStandardLimit = 16u << 20;

std::size_t Limit();
// Entries past a smaller limit go at once, least recently used first.
void SetLimit(std::size_t bytes);
// Bytes that all caches hold together.
std::size_t Used();
// Empties every cache and puts the standard limit back.
void Reset();

class Member;

// One entry of a cache as the budget counts it.
struct Charge {
    Member* owner;
    const void* entry; // the owner's handle of the entry
    std::size_t bytes;
};

// What a cache is to the budget: BoundedCache derives from it.
class Member {
public:
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

protected:
    using Ticket = std::list<Charge>::iterator;

    Member();
    virtual ~Member();

    // Drops the least recently used entries of any cache until `bytes` more
    // fit; false when they never can (more than the whole limit).
    static bool MakeRoom(std::size_t bytes);
    // Counts a new entry as the most recently used.
    Ticket Add(const void* entry, std::size_t bytes);
    static void Touch(Ticket t);
    static void Remove(Ticket t);

    // The budget drops one entry, or all of them.
    virtual void Evict(const void* entry) = 0;
    virtual void EvictAll() = 0;

    friend void Reset();
    friend void SetLimit(std::size_t bytes);
};

} // namespace CacheBudget
