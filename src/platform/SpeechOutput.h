// Plays synthesised speech, main thread only: each control (1..4) has its
// own speech channel and a queue; a text that arrives while the control is
// still speaking waits for the one before it to end.
#pragma once

#include "AudioDevice.h"
#include "SpeechSynth.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace SpeechOutput {

// A control comes into being (or goes): its queue is emptied, its channel
// halted, and sound handed in under an older serial is dropped.
// Returns the control's new serial.
std::uint64_t Attach(int control);
void Detach(int control);
std::uint64_t Serial(int control);

// Speech converted to the device's output format (any thread).
std::vector<std::uint8_t> ToDeviceFormat(const SpeechPcm& pcm, const AudioDevice::Format& format);

// Queues converted speech on the control; plays it at once when the control is silent.
void Enqueue(int control, std::uint64_t serial, std::vector<std::uint8_t> bytes);

// For tests: told (main thread) when a control starts or ends a piece of speech.
enum class Event { Start, End };
using Observer = std::function<void(int control, Event event, double seconds)>;
void SetObserver(Observer observer);

// For tests: every control as before its first Attach, silent and with
// nothing queued, and no observer.
void Reset();

} // namespace SpeechOutput
