#include "BoundedCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Cache = BoundedCache<std::string, int>;

bool kept(Cache& c, const std::string& key) { return c.Find(key) != nullptr; }

TEST(BoundedCache, TheLeastRecentlyUsedGoesFirstWhenTheCountIsReached) {
    Cache c(1000, 3);
    c.Keep("a", 1, 10);
    c.Keep("b", 2, 10);
    c.Keep("c", 3, 10);
    ASSERT_NE(c.Find("a"), nullptr); // "a" is now the most recently used
    c.Keep("d", 4, 10);
    EXPECT_TRUE(kept(c, "a"));
    EXPECT_FALSE(kept(c, "b"));
    EXPECT_TRUE(kept(c, "c"));
    EXPECT_EQ(*c.Find("d"), 4);
}

TEST(BoundedCache, OldValuesGoUntilANewOneFitsTheByteBudget) {
    Cache c(100, 10);
    c.Keep("a", 1, 40);
    c.Keep("b", 2, 40);
    c.Keep("c", 3, 50); // a must go; a and b together would leave 20
    EXPECT_FALSE(kept(c, "a"));
    EXPECT_TRUE(kept(c, "b"));
    EXPECT_TRUE(kept(c, "c"));
    c.Keep("b", 5, 10); // replacing frees the old size
    c.Keep("d", 6, 40);
    EXPECT_EQ(*c.Find("b"), 5);
    EXPECT_TRUE(kept(c, "c"));
    EXPECT_TRUE(kept(c, "d"));
}

TEST(BoundedCache, EmptyAndOversizedValuesAreNotKeptAndLeaveTheRest) {
    Cache c(100, 10);
    c.Keep("a", 1, 60);
    c.Keep("empty", 2, 0);
    c.Keep("huge", 3, 101);
    EXPECT_FALSE(kept(c, "empty"));
    EXPECT_FALSE(kept(c, "huge"));
    EXPECT_TRUE(kept(c, "a"));
    c.Keep("a", 4, 101); // a failed reload drops the stale value too
    EXPECT_FALSE(kept(c, "a"));
    c.Keep("b", 5, 100);
    EXPECT_TRUE(kept(c, "b"));
    c.Clear();
    EXPECT_FALSE(kept(c, "b"));
    c.Keep("c", 6, 100); // Clear gave back the whole budget
    EXPECT_TRUE(kept(c, "c"));
}

} // namespace
