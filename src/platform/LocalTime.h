// The one source of local time for the whole program: the system's local time,
// or a fake that a test sets and that runs on with the Scheduler.
#pragma once

#include "AnsiString.h"

struct TimeOfDay {
    unsigned short Hour = 0; // 0-23
    unsigned short Min = 0;  // 0-59
    unsigned short Sec = 0;  // 0-59
    unsigned short MSec = 0; // 0-999
};

namespace LocalTime {

TimeOfDay Now();

// From now on the local time is h:m:s.ms plus the Scheduler time elapsed since
// this call, wrapping at 24 h. Values out of range are an error.
void SetFake(int h, int m, int s, int ms = 0);
// Back to the system's local time.
void UseReal();

// Told after every SetFake or UseReal, so that a clock can find the new second
// boundary. A key identifies the listener for removal.
using ChangeListener = void (*)(void* key);
void AddChangeListener(void* key, ChangeListener fn);
void RemoveChangeListener(void* key);

} // namespace LocalTime

// "HH:MM" of the current local time.
AnsiString ClockText();
// "HH:MM" of the given hour and minute.
AnsiString ClockText(unsigned short hour, unsigned short min);
