// A whole service day at the busiest station of the sample network, with
// loads of other stations on the way: no error is ever shown.
#include "ServiceDay.h"

#include "ClearPanel.h"
#include "HiTimer.h"
#include "PictureButton.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(RunningServiceDay, BusiestStationRunsAWholeDayWithoutError) {
    ServiceDay day;
    const auto [line, station] = day.BusiestStation();
    ASSERT_FALSE(station.empty());
    day.Open(line, station, 4, 30);
    ASSERT_TRUE(day.errors.empty()) << day.errors.front();

    // At second 55 of each minute, the trains due at the boards and those standing at their platforms.
    int due = 0, standing = 0;
    TMainForm1& f = *day.form;
    auto hours = [&](int n) {
        for (int i = 0; i < n * 60; ++i) {
            day.Run(55 * 1000);
            for (int k = 1; k <= 4; ++k) {
                if (f.Track(k).BoardLabels[1]->Tag() != 1) continue;
                ++due;
                const int stop = (f.Track(k).Home->Width() - f.Track(k).Train->Width()) / 2 + 50;
                standing += !f.Track(k).Timer->Enabled() && std::abs(f.Track(k).Train->Left() - stop) <= 1;
            }
            day.Run(5 * 1000);
        }
    };
    hours(4);                   // 04:30 - 08:30
    day.Load("渚線", "時計塔"); // elsewhere for a while
    hours(2);
    day.Load(line, station); // back during the morning
    hours(9);
    day.Load("星空線", "銀河広場"); // the same station on its other line
    hours(2);
    day.Load(line, station);
    hours(7); // through the night to 04:30
    EXPECT_TRUE(day.errors.empty()) << day.errors.size() << " errors, first: " << day.errors.front();
    EXPECT_GT(due, 300);
    EXPECT_EQ(standing, due);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(day.form->Track(k).Timer->Enabled()) << "track " << k;
}

} // namespace
