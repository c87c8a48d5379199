/*
 * Installs handlers for the three signals that write one byte into a non-blocking pipe. A
 * QSocketNotifier on the read end wakes the event loop, which drains the pipe and runs the
 * callback there. The handler reaches the pipe only through the file-wide atomic writeEnd. When no
 * pipe can be made, nothing is installed.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> writeEnd{-1};

void handleSignal(int) {
    // write may change errno, which the interrupted code could be reading.
    const int saved = errno;
    const int fd = writeEnd.load();
    if (fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(fd, &byte, 1); // a full pipe already has a report waiting
    }
    errno = saved;
}

} // namespace

struct TerminationSignals::Impl {
    int fds[2] = {-1, -1};
    struct sigaction previous[std::size(kSignals)] = {};
    std::unique_ptr<QSocketNotifier> notifier;
};

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : impl_(std::make_unique<Impl>()) {
    if (::pipe2(impl_->fds, O_CLOEXEC | O_NONBLOCK) != 0) return; // signals keep their old effect
    writeEnd.store(impl_->fds[1]);
    impl_->notifier = std::make_unique<QSocketNotifier>(impl_->fds[0], QSocketNotifier::Read);
    const int readEnd = impl_->fds[0];
    QObject::connect(impl_->notifier.get(), &QSocketNotifier::activated, [readEnd, action = std::move(onSignal)] {
        char buf[64];
        // Drains every byte, so several signals arriving before one wakeup run the action once.
        while (::read(readEnd, buf, sizeof buf) > 0) {}
        if (action) action();
    });
    struct sigaction sa = {};
    sa.sa_handler = handleSignal;
    sigemptyset(&sa.sa_mask);
    // System calls interrupted by the handler resume instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &sa, &impl_->previous[i]);
}

TerminationSignals::~TerminationSignals() {
    if (impl_->fds[0] < 0) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &impl_->previous[i], nullptr);
    // Cleared after the old handlers are back and before the pipe is closed.
    writeEnd.store(-1);
    impl_->notifier.reset();
    ::close(impl_->fds[0]);
    ::close(impl_->fds[1]);
}
