// Train motion: approach, departure and passing runs on the motion timers.
#include "MainWindow1.h"
#include "RunningSteps.h"

#include "ClearPanel.h"
#include "HiTimer.h"
#include "PictureButton.h"

#include <algorithm>
#include <span>

namespace {

// A row of an interval table: at T px from the stop position the timer gets ms.
struct IntervalRow {
    int distance;
    int ms;
};

constexpr int kStopRow = -1; // the approach ends: the train stops
constexpr int kEndRow = -2;  // the departure ends: the timer goes off

// Braking on the side the train comes from, by distance ascending.
constexpr IntervalRow kArrivalIntervals[] = {
    {0, kStopRow}, {10, 200}, {20, 120}, {30, 70},  {40, 50},   {50, 38},   {60, 34},  {70, 30},  {90, 28},
    {110, 26},     {140, 25}, {170, 24}, {210, 23}, {250, 22},  {300, 21},  {350, 20}, {410, 19}, {480, 18},
    {560, 17},     {650, 16}, {750, 15}, {900, 14}, {1050, 13}, {1250, 12}, {1450, 11}};

// Accelerating on the side the train leaves towards, by distance ascending.
constexpr IntervalRow kDepartureIntervals[] = {
    {0, 240},  {10, 140}, {20, 80},  {30, 60},  {40, 42},   {50, 34},   {60, 30},   {80, 28},       {100, 26},
    {120, 25}, {150, 24}, {180, 23}, {210, 22}, {250, 21},  {300, 20},  {350, 19},  {410, 18},      {470, 17},
    {540, 16}, {620, 15}, {720, 14}, {870, 13}, {1070, 12}, {1270, 11}, {1470, 10}, {3200, kEndRow}};

constexpr int kPassingEnd = 3200;

const IntervalRow* FindRow(std::span<const IntervalRow> table, int distance) {
    auto it = std::lower_bound(table.begin(), table.end(), distance,
                               [](const IntervalRow& r, int d) { return r.distance < d; });
    return it != table.end() && it->distance == distance ? &*it : nullptr;
}

// The row whose point P = side * distance the offset p is on: p = P or p = P + 1.
const IntervalRow* MatchRow(std::span<const IntervalRow> table, int side, int p) {
    if (const IntervalRow* r = FindRow(table, side * p)) return r;
    return FindRow(table, side * (p - 1));
}

void StopEvent(TMainForm1& f, int n, TObject* Sender) {
    f.Track(n).Timer->setEnabled(false);
    if (f.S02->Checked()) f.RunVoice(n, Sender);
    SoundsAtTrainStop(f, n);
    if (n == 2 || n == 4) {
        f.Track(n).Door->setLeft(f.Track(n).Train->Left());
        StartDoors(f, n, 0);
    }
}

} // namespace

int StopLeft(TMainForm1& f, int n) { return (f.Track(n).Home->Width() - f.Track(n).Train->Width()) / 2 + 50; }

void TMainForm1::TrainMotionTick(int n, TObject* Sender) {
    TdxfPictureButton* train = Track(n).Train;
    TLMDHiTimer* timer = Track(n).Timer;
    const int s = *Track(n).RunsRight ? 1 : -1;

    if (!*Track(n).NoPassing) {
        train->setLeft(train->Left() + 3 * s);
        timer->setInterval(10);
        if (s * (train->Left() - StopLeft(*this, n)) >= kPassingEnd) timer->setEnabled(false);
        return;
    }

    train->setLeft(train->Left() + 2 * s);
    const int p = train->Left() - StopLeft(*this, n);
    if (timer->Tag() == 0) {
        const IntervalRow* row = MatchRow(kArrivalIntervals, -s, p);
        if (!row) return;
        if (row->ms == kStopRow) StopEvent(*this, n, Sender);
        else timer->setInterval(row->ms);
    } else {
        const IntervalRow* row = MatchRow(kDepartureIntervals, s, p);
        if (!row) return;
        if (row->ms == kEndRow) timer->setEnabled(false);
        else timer->setInterval(row->ms);
    }
}
