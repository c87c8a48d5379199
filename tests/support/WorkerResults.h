// Waiting for what the back ends' threads do, never for an amount of time:
// blocks until no worker queue has work left (the sound device's opening or
// closing, speech synthesis) and every result they posted has run on the
// main thread, including the work those results started.
//
//   player.Open();
//   WaitForWorkers();   // the device is open now, or its opening failed
//
// A sound's end comes in real time from the audio callback: wait for its
// report (QTest::qWaitFor), then WaitForWorkers() for what it started.
#pragma once

void WaitForWorkers();
