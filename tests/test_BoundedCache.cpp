#include "BoundedCache.h"
#include "CacheBudget.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Cache = BoundedCache<std::string, int>;

bool kept(Cache& c, const std::string& key) { return c.Find(key) != nullptr; }

// The budget's bookkeeping of one entry, on top of what its value holds.
std::size_t overhead() {
    Cache probe;
    const std::size_t before = CacheBudget::Used();
    probe.Keep("probe", 0, 1);
    return CacheBudget::Used() - before - 1;
}

class BoundedCacheTest : public ::testing::Test {
protected:
    void SetUp() override { CacheBudget::Reset(); }
    void TearDown() override { CacheBudget::Reset(); }
    // A limit that holds `bytes` of values in `entries` entries exactly.
    static void Limit(std::size_t bytes, std::size_t entries) { CacheBudget::SetLimit(bytes + entries * overhead()); }
};

TEST_F(BoundedCacheTest, EntriesCountTheBytesTheyHoldUntilTheyGo) {
    Cache c;
    const std::size_t base = CacheBudget::Used();
    const std::size_t each = overhead();
    c.Keep("a", 1, 1000);
    c.Keep("b", 2, 3000);
    EXPECT_EQ(CacheBudget::Used(), base + 4000 + 2 * each);
    c.Keep("a", 3, 500); // replacing frees the old size
    EXPECT_EQ(CacheBudget::Used(), base + 3500 + 2 * each);
    c.Erase("b");
    EXPECT_EQ(CacheBudget::Used(), base + 500 + each);
    c.Clear();
    EXPECT_EQ(CacheBudget::Used(), base);
    {
        Cache gone;
        gone.Keep("x", 1, 700);
    }
    EXPECT_EQ(CacheBudget::Used(), base);
}

TEST_F(BoundedCacheTest, TheLeastRecentlyUsedOfAnyCacheGoesFirst) {
    Limit(300, 3);
    Cache a;
    Cache b;
    a.Keep("a1", 1, 100);
    b.Keep("b1", 1, 100);
    a.Keep("a2", 2, 100);
    ASSERT_NE(a.Find("a1"), nullptr); // a1 is now the most recently used; b1 the least
    a.Keep("a3", 3, 100);
    EXPECT_FALSE(kept(b, "b1"));
    EXPECT_TRUE(kept(a, "a1"));
    EXPECT_TRUE(kept(a, "a2"));
    EXPECT_TRUE(kept(a, "a3"));
    b.Keep("b2", 2, 200); // a1 and a2 are now the oldest
    EXPECT_FALSE(kept(a, "a1"));
    EXPECT_FALSE(kept(a, "a2"));
    EXPECT_TRUE(kept(a, "a3"));
    EXPECT_EQ(*b.Find("b2"), 2);
    EXPECT_LE(CacheBudget::Used(), CacheBudget::Limit());
}

TEST_F(BoundedCacheTest, EmptyAndOversizedValuesAreNotKeptAndLeaveTheRest) {
    Limit(100, 2);
    Cache c;
    c.Keep("a", 1, 60);
    c.Keep("empty", 2, 0);
    c.Keep("huge", 3, 100 + 2 * overhead());
    EXPECT_FALSE(kept(c, "empty"));
    EXPECT_FALSE(kept(c, "huge"));
    EXPECT_TRUE(kept(c, "a"));
    c.Keep("a", 4, 100 + 2 * overhead()); // a failed reload drops the stale value too
    EXPECT_FALSE(kept(c, "a"));
}

TEST_F(BoundedCacheTest, ASmallerLimitDropsTheOldestAtOnceAndResetEmptiesEveryCache) {
    Cache a;
    Cache b;
    a.Keep("a", 1, 100);
    b.Keep("b", 2, 100);
    CacheBudget::SetLimit(CacheBudget::Used() - 1);
    EXPECT_FALSE(kept(a, "a"));
    EXPECT_TRUE(kept(b, "b"));
    CacheBudget::Reset();
    EXPECT_FALSE(kept(b, "b"));
    EXPECT_EQ(CacheBudget::Limit(), CacheBudget::kStandardLimit);
    EXPECT_EQ(CacheBudget::Used(), 0u);
}

} // namespace
