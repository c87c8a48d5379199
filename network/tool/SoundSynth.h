// Synthesised station sounds, mono, at kSoundRate. Deterministic: the same
// arguments always give the same samples.
#pragma once

#include <string>
#include <vector>

namespace art {

inline constexpr int kSoundRate = 22050;

// A stopping train: approaching rumble, rail joints, braking, air release.
std::vector<float> SynthArrival(const std::string& stem);
// A departing train: motor whine rising, rumble moving away.
std::vector<float> SynthDeparture(const std::string& stem);
// A train passing through at speed, with its horn.
std::vector<float> SynthPassing();
// Door opening on track 1..4: air hiss and a soft two-tone chime.
std::vector<float> SynthDoorOpen(int track);
// Door-closing chime of track 1..4: a short melody, different per track.
std::vector<float> SynthDoorClose(int track);

// Scales to a modest peak and writes 16-bit PCM mono WAV.
void WriteWav(const std::string& path, const std::vector<float>& samples, int rate = kSoundRate);

} // namespace art
