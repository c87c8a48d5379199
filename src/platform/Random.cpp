/*
 * Advances a 32-bit linear congruential seed and maps it to 0..n-1 by taking the high half of seed
 * times n.
 */
#include "Random.h"

namespace {
uint32_t g_seed = Random::kStartSeed;
} // namespace

int R(int n) {
    if (n <= 0) return 0;
    g_seed = g_seed * 134775813u + 1u;
    return static_cast<int>((static_cast<uint64_t>(g_seed) * static_cast<uint32_t>(n)) >> 32);
}

void Random::SetSeed(uint32_t seed) { g_seed = seed; }

uint32_t Random::Seed() { return g_seed; }
