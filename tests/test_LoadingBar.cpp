// The loading bar shown while a station loads.
#include "ProgressBar.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(LoadingBar, ShowsThePositionAsAPercentage) {
    TdxfProgressBar bar(nullptr, nullptr);
    bar.setRange(0, 16);
    // Percent is rounded down: 1/16 is 6.25, giving "6%", and 15/16 is 93.75, giving "93%". A
    // position past the end shows 100%, and the empty range 5..5 shows 0%.
    const std::pair<int, const char*> cases[] = {{0, "0%"},   {1, "6%"},    {8, "50%"},
                                                 {15, "93%"}, {16, "100%"}, {20, "100%"}};
    for (auto [position, text] : cases) {
        bar.setPosition(position);
        EXPECT_EQ(bar.Text().ToUtf8(), text) << "position " << position;
    }
    bar.setRange(5, 5);
    EXPECT_EQ(bar.Text().ToUtf8(), "0%");
}

} // namespace
