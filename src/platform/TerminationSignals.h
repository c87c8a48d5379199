// While one exists, SIGTERM, SIGINT and SIGHUP no longer end the process at
// once: the signal is handed to the main thread's event loop, which runs
// onSignal there (e.g. to close the main window and write the settings).
// The handler itself only writes one byte to a pipe. One instance at a time.
#pragma once

#include <functional>
#include <memory>

class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals(); // restores the handlers it replaced
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
