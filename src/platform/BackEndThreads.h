// The way back from the back ends' threads (the sound device's worker, the
// speech synthesis, the audio callback) to the main thread: one object of
// this layer that lives on the main thread and receives their results as
// queued calls.
//
// When the application is about to quit (or goes without a message loop, as
// a test run does), Stop() runs: every worker queue drops the work it has not
// started and is waited for, the stop handlers run (the sound device closes,
// so that no audio callback runs any more), and the object goes together
// with the results still on their way. A later use starts afresh.
#pragma once

#include <functional>

namespace BackEndThreads {

// Main thread: whether results can be handed over, i.e. there is an
// application. Makes the object at the first call after a start or a stop.
bool Ready();

// Any thread: fn runs on the main thread as a queued call, unless the
// object goes first (then fn is dropped).
void PostToMain(std::function<void()> fn);

// Main thread: a handler that Stop() runs once the workers are idle.
void AtStop(void (*handler)());

// Main thread: what the quit does (also between tests).
void Stop();

// Main thread, when the application is about to quit: Stop(), but a worker
// that is still busy after a few seconds ends the process without it.
void StopAtQuit();

// For tests: results posted to the main thread and not yet run.
bool ResultsPending();

} // namespace BackEndThreads
