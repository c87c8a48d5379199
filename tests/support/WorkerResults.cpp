/*
 * Alternates waiting for idle worker queues with delivering posted main-thread events until both
 * are quiet, since a delivered result may queue new work.
 */
#include "WorkerResults.h"

#include "BackEndThreads.h"
#include "WorkerQueue.h"

#include <QCoreApplication>

void WaitForWorkers() {
    for (;;) {
        const bool wereIdle = WorkerQueue::WaitAllIdle();
        if (wereIdle && !BackEndThreads::ResultsPending()) return;
        QCoreApplication::sendPostedEvents();
    }
}
