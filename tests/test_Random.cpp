/*
 * Checks R(n): each draw falls in [0, n), small ranges reach both ends, a zero or negative n gives
 * 0 and leaves the seed as it was, and one seed always gives one sequence. The sequence from seed
 * 0 is pinned, because the program's start depends on it.
 */
#include "Random.h"

#include <gtest/gtest.h>
#include <climits>
#include <vector>

namespace {

TEST(Random, DrawsStayInRangeAndReachBothEnds) {
    Random::SetSeed(12345);
    // INT_MAX checks the top of the range; the ends are compared only for n up to 5.
    for (int n : {1, 2, 3, 5, 1000, INT_MAX}) {
        SCOPED_TRACE(n);
        int lo = INT_MAX, hi = -1;
        for (int i = 0; i < 20000; ++i) {
            const int r = R(n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
            lo = std::min(lo, r);
            hi = std::max(hi, r);
        }
        if (n <= 5) {
            EXPECT_EQ(lo, 0);
            EXPECT_EQ(hi, n - 1);
        }
    }
}

TEST(Random, EmptyRangeGivesZeroAndDrawsNothing) {
    Random::SetSeed(77);
    EXPECT_EQ(R(0), 0);
    EXPECT_EQ(R(-3), 0);
    // The seed still reads 77, so neither call consumed a draw.
    EXPECT_EQ(Random::Seed(), 77u);
}

TEST(Random, SameSeedSameSequenceAndTheStartSequenceIsFixed) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 8; ++i) v.push_back(R(1000));
        return v;
    };
    Random::SetSeed(0); // the state the program starts in
    const std::vector<int> first = draw();
    Random::SetSeed(0);
    EXPECT_EQ(draw(), first);
    // Every start draws these: tile choices and train types depend on them.
    EXPECT_EQ(first, (std::vector<int>{0, 31, 861, 202, 272, 671, 318, 161}));
}

} // namespace
