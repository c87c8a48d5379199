#include "WorkerQueue.h"

#include <QThreadPool>

WorkerQueue::WorkerQueue() : pool_(std::make_unique<QThreadPool>()) { pool_->setMaxThreadCount(1); }

WorkerQueue::~WorkerQueue() {
    pool_->clear();
    pool_->waitForDone();
}

void WorkerQueue::Post(std::function<void()> task) { pool_->start(std::move(task)); }

void WorkerQueue::DropPending() { pool_->clear(); }

void WorkerQueue::WaitUntilIdle() { pool_->waitForDone(); }
