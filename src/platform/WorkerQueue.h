// Work for a back end off the main thread: tasks run one at a time, in the
// order they were posted, on a thread that comes with the first task and ends
// after kIdleMs without work. A task hands its result to the main thread
// through BackEndThreads::PostToMain. Queues are made, used and destroyed on
// the main thread. Standard threads and locks throughout, so that
// ThreadSanitizer sees every hand-over.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class WorkerQueue {
public:
    static constexpr int kIdleMs = 30000;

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
    // The same, for at most until `deadline`; false when a task still runs.
    bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline);
    bool Idle();

    // Every queue of the process drops its pending tasks and is waited for
    // (the application is about to quit).
    static void StopAll();
    // The same, for at most until `deadline`: false when a task still runs
    // then (stuck in a library call that cannot be interrupted).
    static bool StopAll(std::chrono::steady_clock::time_point deadline);
    // For tests: blocks until every queue is idle; true when all were already.
    static bool WaitAllIdle();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable work_, idle_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;  // a task runs
    bool threadUp_ = false; // the thread waits for work or runs a task
    bool stopping_ = false; // the queue goes
    std::thread thread_;
};
