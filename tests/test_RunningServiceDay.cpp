// A whole service day at the busiest station of the sample network, with
// loads of other stations on the way: no error is ever shown.
#include "ServiceDay.h"

#include "HiTimer.h"
#include "PictureButton.h"

#include <gtest/gtest.h>

namespace {

TEST(RunningServiceDay, BusiestStationRunsAWholeDayWithoutError) {
    ServiceDay day;
    const auto [line, station] = day.BusiestStation();
    ASSERT_FALSE(station.empty());
    day.Open(line, station, 4, 30);
    ASSERT_TRUE(day.errors.empty()) << day.errors.front();

    int arrivals = 0;
    auto hours = [&](int n) {
        for (int i = 0; i < n * 60; ++i) {
            day.Run(60 * 1000);
            for (int k = 1; k <= 4; ++k) arrivals += day.form->BoardLabel(k, 3)->Tag() == 1;
        }
    };
    hours(4);                          // 04:30 - 08:30
    day.Load("渚線", "時計塔");          // elsewhere for a while
    hours(2);
    day.Load(line, station);           // back during the morning
    hours(9);
    day.Load("星空線", "銀河広場");        // the same station on its other line
    hours(2);
    day.Load(line, station);
    hours(7);                          // through the night to 04:30
    EXPECT_TRUE(day.errors.empty()) << day.errors.size() << " errors, first: " << day.errors.front();
    EXPECT_GT(arrivals, 500);          // minutes with a train due at a board
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(day.form->TrainTimerOf(k)->Enabled()) << "track " << k;
}

} // namespace
