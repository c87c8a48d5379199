// What the program keeps for the whole process, put back as it is when the
// program starts: each test begins from there (tests/main.cpp), whatever ran
// before it in the same process.
#pragma once

// The back ends' workers idle and their results of the last test dropped,
// the sound device closed and without waiting sounds, rest check or failures,
// the speech controls silent and the speech engine not started (nor failed),
// the scheduler on the monotonic clock with no frame moves pending, the
// system's local time, the first random draw, the default database, the
// standard sound and speech back ends, no hooks, and nothing kept in the
// caches. Runs the events the last test left posted first.
void ResetProcessState();
