/*
 * Holds one shared state: the limit, the bytes used, a list of charges ordered from least recently
 * used, and the registered caches. Members add, touch and remove charges, and MakeRoom evicts from
 * the front of that list, through each charge's owning cache, until the new bytes fit.
 */
#include "CacheBudget.h"

#include <algorithm>
#include <vector>

namespace CacheBudget {
namespace {

struct State {
    std::size_t limit = kStandardLimit;
    std::size_t used = 0;
    std::list<Charge> lru; // least recently used first
    std::vector<Member*> members;
};

// Lives as long as the last cache: caches are statics that may go after it.
State& state() {
    static State& s = *new State;
    return s;
}

} // namespace

std::size_t Limit() { return state().limit; }
std::size_t Used() { return state().used; }

void SetLimit(std::size_t bytes) {
    state().limit = bytes;
    Member::MakeRoom(0);
}

void Reset() {
    for (Member* m : state().members) m->EvictAll();
    state().limit = kStandardLimit;
}

Member::Member() { state().members.push_back(this); }

Member::~Member() {
    auto& m = state().members;
    m.erase(std::remove(m.begin(), m.end(), this), m.end());
}

bool Member::MakeRoom(std::size_t bytes) {
    State& s = state();
    if (bytes > s.limit) return false;
    // Each Evict has to remove the front charge through Remove, or this loop never ends. With a
    // limit of 100, 90 used and 20 asked for, entries go from the front until 80 or less is used.
    while (!s.lru.empty() && s.used + bytes > s.limit) {
        const Charge oldest = s.lru.front();
        oldest.owner->Evict(oldest.entry); // removes its charge
    }
    return true;
}

Member::Ticket Member::Add(const void* entry, std::size_t bytes) {
    State& s = state();
    s.used += bytes;
    return s.lru.insert(s.lru.end(), Charge{this, entry, bytes});
}

void Member::Touch(Ticket t) {
    auto& lru = state().lru;
    lru.splice(lru.end(), lru, t);
}

void Member::Remove(Ticket t) {
    State& s = state();
    s.used -= t->bytes;
    s.lru.erase(t);
}

} // namespace CacheBudget
