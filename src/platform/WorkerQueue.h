// Work for a back end off the main thread: tasks run one at a time, in the
// order they were posted, on a pooled thread that comes with the first task
// and ends after a while without work. A task hands its result to the main
// thread as a queued call.
#pragma once

#include <functional>
#include <memory>

class QThreadPool;

class WorkerQueue {
public:
    WorkerQueue();
    // Drops the tasks not yet started and waits for the one running.
    ~WorkerQueue();

    void Post(std::function<void()> task);
    // Drops the tasks not yet started; the one running still finishes.
    void DropPending();
    // Blocks until every posted task has run.
    void WaitUntilIdle();

private:
    std::unique_ptr<QThreadPool> pool_;
};
