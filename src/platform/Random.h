// The program's one pseudo-random generator. The program never seeds it, so
// every start draws the same sequence.
#pragma once

#include <cstdint>

// One draw taken modulo n: 0 to n-1. R(0) (or less) is 0 and draws nothing.
int R(int n);

namespace Random {
// The seed at the program's start.
constexpr uint32_t kStartSeed = 0;
void SetSeed(uint32_t seed);
uint32_t Seed();
} // namespace Random
