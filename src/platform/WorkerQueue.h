// Work for a back end off the main thread: tasks run one at a time, in the
// order they were posted, on a pooled thread that comes with the first task
// and ends after a while without work. A task hands its result to the main
// thread through BackEndThreads::PostToMain. Queues are made, used and
// destroyed on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

class QThreadPool;

class WorkerQueue {
public:
    WorkerQueue();
    // Drops the tasks not yet started and waits for the one running.
    ~WorkerQueue();
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    void Post(std::function<void()> task);
    // Drops the tasks not yet started; the one running still finishes.
    void DropPending();
    // Blocks until every posted task has run.
    void WaitUntilIdle();
    bool Idle();

    // Every queue of the process drops its pending tasks and is waited for
    // (the application is about to quit).
    static void StopAll();
    // For tests: blocks until every queue is idle; true when all were already.
    static bool WaitAllIdle();

private:
    std::unique_ptr<QThreadPool> pool_;
    // Held while a task is handed over and when it starts, so that what the
    // posting thread wrote is seen by the worker (also by ThreadSanitizer,
    // which does not see the pool's own locks).
    std::mutex handOver_;
};
