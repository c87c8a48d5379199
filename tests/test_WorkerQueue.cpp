/*
 * Tests that a WorkerQueue runs posted tasks one at a time in posting order, and that DropPending
 * discards queued tasks without stopping the one running. Recorder's held task blocks the worker
 * until release is set, so later posts pile up behind it; each test then releases it, waits for
 * idle and checks the recorded numbers.
 */
#include "WorkerQueue.h"
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

namespace {

// Tasks that write down their number; the first holds the worker until released.
struct Recorder {
    std::mutex m;
    std::vector<int> ran;
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();

    void PostHeld(WorkerQueue& q) {
        q.Post([this] {
            started.set_value();
            released.wait();
            note(1);
        });
        // Waiting until the held task has started guarantees later posts queue behind it.
        started.get_future().wait();
    }
    void Post(WorkerQueue& q, int n) {
        q.Post([this, n] { note(n); });
    }
    void note(int n) {
        std::lock_guard lock(m);
        ran.push_back(n);
    }
};

TEST(WorkerQueue, RunsTasksOneAtATimeInTheOrderPosted) {
    Recorder r;
    WorkerQueue q;
    r.PostHeld(q);
    for (int n = 2; n <= 5; ++n) r.Post(q, n);
    r.release.set_value();
    q.WaitUntilIdle();
    EXPECT_EQ(r.ran, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(WorkerQueue, DroppingPendingTasksLetsTheRunningOneFinish) {
    Recorder r;
    WorkerQueue q;
    r.PostHeld(q);
    r.Post(q, 2);
    r.Post(q, 3);
    // Drops queued tasks 2 and 3; task 4, posted afterwards, still runs, giving {1, 4}.
    q.DropPending();
    r.Post(q, 4);
    r.release.set_value();
    q.WaitUntilIdle();
    EXPECT_EQ(r.ran, (std::vector<int>{1, 4}));
}

} // namespace
