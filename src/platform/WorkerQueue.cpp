#include "WorkerQueue.h"

#include <QThreadPool>

#include <algorithm>
#include <vector>

namespace {

std::vector<WorkerQueue*>& queues() {
    static std::vector<WorkerQueue*>& all = *new std::vector<WorkerQueue*>; // outlives static queues
    return all;
}

} // namespace

WorkerQueue::WorkerQueue() : pool_(std::make_unique<QThreadPool>()) {
    pool_->setMaxThreadCount(1);
    queues().push_back(this);
}

WorkerQueue::~WorkerQueue() {
    auto& all = queues();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    pool_->clear();
    pool_->waitForDone();
}

void WorkerQueue::Post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(handOver_);
    pool_->start([this, task = std::move(task)] {
        { std::lock_guard<std::mutex> started(handOver_); }
        task();
    });
}

void WorkerQueue::DropPending() { pool_->clear(); }

void WorkerQueue::WaitUntilIdle() { pool_->waitForDone(); }

bool WorkerQueue::Idle() { return pool_->waitForDone(0); }

void WorkerQueue::StopAll() {
    for (WorkerQueue* q : queues()) q->DropPending();
    for (WorkerQueue* q : queues()) q->WaitUntilIdle();
}

bool WorkerQueue::WaitAllIdle() {
    bool wereIdle = true;
    for (WorkerQueue* q : queues()) {
        if (!q->Idle()) wereIdle = false;
        q->WaitUntilIdle();
    }
    return wereIdle;
}
