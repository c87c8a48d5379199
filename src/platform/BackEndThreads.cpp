#include "BackEndThreads.h"
#include "WorkerQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace BackEndThreads {
namespace {

constexpr std::chrono::seconds kQuitWait{5};

// Guards `receiver` against its deletion while a thread posts to it, and
// orders what a thread wrote before posting before what the main thread
// reads of it.
std::mutex mutex;
QObject* receiver = nullptr;
int pending = 0; // posted, not yet run

std::vector<void (*)()>& stopHandlers() {
    static std::vector<void (*)()>& handlers = *new std::vector<void (*)()>;
    return handlers;
}

// Lives on the main thread; goes at Stop() or with the application.
class Receiver final : public QObject {
public:
    ~Receiver() override {
        std::lock_guard<std::mutex> lock(mutex);
        if (receiver == this) {
            receiver = nullptr;
            pending = 0;
        }
    }
};

void finish();

} // namespace

bool Ready() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    static QCoreApplication* hooked = nullptr;
    if (hooked != app) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, StopAtQuit);
        // An application that goes without a message loop stops them too.
        qAddPostRoutine(Stop);
        hooked = app;
    }
    std::lock_guard<std::mutex> lock(mutex);
    if (!receiver) receiver = new Receiver;
    return true;
}

void PostToMain(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex);
    if (!receiver) return;
    ++pending;
    QMetaObject::invokeMethod(
        receiver,
        [fn = std::move(fn)] {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (pending > 0) --pending;
            }
            fn();
        },
        Qt::QueuedConnection);
}

void AtStop(void (*handler)()) {
    auto& handlers = stopHandlers();
    if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) handlers.push_back(handler);
}

void StopAtQuit() {
    // A worker stuck inside a library call (the sound library waiting on a
    // session bus that never answers) cannot be interrupted; the settings are
    // written by then, so the program ends without it rather than hang.
    if (!WorkerQueue::StopAll(std::chrono::steady_clock::now() + kQuitWait)) {
        std::fprintf(stderr, "Velkaro: a sound or speech thread did not finish within %lld s; ending without it\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(kQuitWait).count()));
        std::fflush(nullptr);
        std::_Exit(0);
    }
    finish();
}

void Stop() {
    WorkerQueue::StopAll();
    finish();
}

namespace {

// Once the workers are idle: the stop handlers, then the receiver goes.
void finish() {
    for (void (*handler)() : stopHandlers()) handler();
    QObject* going = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        going = receiver;
    }
    delete going; // drops the results still posted to it
}

} // namespace

bool ResultsPending() {
    std::lock_guard<std::mutex> lock(mutex);
    return pending > 0;
}

} // namespace BackEndThreads
