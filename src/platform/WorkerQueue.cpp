/*
 * Keeps a process-wide list of queues and runs each queue's tasks on one thread that is started on
 * demand. Post starts that thread when none is up. run takes tasks under mutex_, lets go of the
 * lock while a task runs, and ends after kIdleMs without work or once stopping_ is set. An empty
 * tasks_ with running_ false counts as idle for the waiters, and the static helpers apply this to
 * every registered queue.
 */
#include "WorkerQueue.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

std::vector<WorkerQueue*>& queues() {
    static std::vector<WorkerQueue*>& all = *new std::vector<WorkerQueue*>; // outlives static queues
    return all;
}

} // namespace

WorkerQueue::WorkerQueue() { queues().push_back(this); }

WorkerQueue::~WorkerQueue() {
    auto& all = queues();
    // Unregistering first keeps StopAll and WaitAllIdle from reaching a queue that is being torn
    // down.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.clear();
        stopping_ = true;
    }
    work_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void WorkerQueue::Post(std::function<void()> task) {
    std::unique_lock<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
    if (threadUp_) {
        work_.notify_one();
        return;
    }
    threadUp_ = true;
    lock.unlock();
    // A thread that timed out has already cleared threadUp_ but may still be returning, so it is
    // joined before thread_ is reassigned; assigning over a joinable std::thread calls
    // std::terminate.
    if (thread_.joinable()) thread_.join(); // the last one ended for want of work
    thread_ = std::thread([this] { run(); });
}

void WorkerQueue::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        const bool work =
            work_.wait_for(lock, std::chrono::milliseconds(kIdleMs), [this] { return stopping_ || !tasks_.empty(); });
        // wait_for yields false only when kIdleMs passes with no task queued and no stop
        // requested.
        if (!work || stopping_) break;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        running_ = true;
        lock.unlock();
        task();
        task = nullptr;
        lock.lock();
        running_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
    threadUp_ = false;
}

void WorkerQueue::DropPending() {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.clear();
    // When no task is running, clearing makes the queue idle at once, so the waiters are woken
    // here; otherwise run wakes them after the current task.
    if (!running_) idle_.notify_all();
}

void WorkerQueue::WaitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && !running_; });
}

bool WorkerQueue::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> lock(mutex_);
    return idle_.wait_until(lock, deadline, [this] { return tasks_.empty() && !running_; });
}

bool WorkerQueue::Idle() {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.empty() && !running_;
}

void WorkerQueue::StopAll() {
    for (WorkerQueue* q : queues()) q->DropPending();
    for (WorkerQueue* q : queues()) q->WaitUntilIdle();
}

bool WorkerQueue::StopAll(std::chrono::steady_clock::time_point deadline) {
    for (WorkerQueue* q : queues()) q->DropPending();
    bool idle = true;
    // Every queue is still waited for after one times out, since all share the same deadline.
    for (WorkerQueue* q : queues()) idle = q->WaitUntilIdle(deadline) && idle;
    return idle;
}

bool WorkerQueue::WaitAllIdle() {
    bool wereIdle = true;
    for (WorkerQueue* q : queues()) {
        if (!q->Idle()) wereIdle = false;
        q->WaitUntilIdle();
    }
    return wereIdle;
}
