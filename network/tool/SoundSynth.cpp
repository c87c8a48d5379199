/*
 * Generates station sounds sample by sample at kSoundRate from one-pole and biquad filters and a
 * seeded noise source, and writes them as WAV. Each Synth function fills a silent buffer of fixed
 * length. It mixes a Running rumble, driven by speed and closeness curves, with tones, then calls
 * Normalise before FadeEdges. Arrival and departure take their motor pitch, top speed and noise
 * seed from a hash of the stem, so the same stem always yields the same samples.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSoundRate;
constexpr float kPeak = 0.45f; // about -7 dBFS

struct Noise {
    uint32_t s;
    // A zero seed is replaced by 1, because a zero state would stay zero and give a constant
    // output.
    explicit Noise(uint32_t seed) : s(seed ? seed : 1) {}
    float operator()() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // s >> 8 keeps the top 24 bits, 0..2^24-1; dividing by 2^23 and subtracting 1 maps that to
        // [-1, 1).
        return (float)((s >> 8) / double(1 << 23) - 1.0);
    }
};

struct LowPass {
    double a, y = 0;
    // Each call moves y a fraction a toward the input; for 90 Hz at 22050 Hz, a = 1 -
    // exp(-0.02565) ≈ 0.0253.
    explicit LowPass(double hz) : a(1 - std::exp(-2 * kPi * hz / kRate)) {}
    double operator()(double x) { return y += a * (x - y); }
};

// Band-pass biquad (constant peak gain).
struct BandPass {
    double b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(double hz, double q) {
        // Coefficients are divided by a0; the b1 term of this band-pass is zero, so it is left out
        // of the sum.
        const double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    // Each byte is xored in, then multiplied with 32-bit wraparound; the result only seeds and
    // varies the train sounds.
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

double Smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    // Clamped to 0..1, then 3x² − 2x³: 0 and 1 stay fixed, 0.5 gives 0.5, and the slope is flat at
    // both ends.
    return x * x * (3 - 2 * x);
}

std::vector<float> Silence(double seconds) { return std::vector<float>((size_t)(seconds * kRate), 0.f); }

void FadeEdges(std::vector<float>& s, double in, double out) {
    // A zero length runs no loop steps, so ni or no is never a zero divisor; fading in over 0.8 s
    // ramps 17640 samples.
    const size_t ni = (size_t)(in * kRate), no = (size_t)(out * kRate);
    for (size_t i = 0; i < ni && i < s.size(); ++i) s[i] *= (float)Smooth(double(i) / ni);
    for (size_t i = 0; i < no && i < s.size(); ++i) s[s.size() - 1 - i] *= (float)Smooth(double(i) / no);
}

// A soft bell-like note added at time t0.
void AddTone(std::vector<float>& s, double t0, double hz, double amp, double decay, double length) {
    // Samples past the end of s are dropped, so the buffer can cut a note short.
    const size_t start = (size_t)(t0 * kRate), n = (size_t)(length * kRate);
    for (size_t i = 0; i < n && start + i < s.size(); ++i) {
        const double t = i / kRate;
        const double tail = std::min(1.0, (length - t) / 0.03); // no click at the cut
        // A 6 ms linear attack, then exponential decay and the 30 ms tail; the second and third
        // partials decay faster than the fundamental.
        const double env = std::min(1.0, t / 0.006) * std::exp(-t / decay) * tail;
        const double v = std::sin(2 * kPi * hz * t) +
                         0.25 * std::sin(2 * kPi * 2 * hz * t) * std::exp(-t / (decay * 0.4)) +
                         0.08 * std::sin(2 * kPi * 3 * hz * t) * std::exp(-t / (decay * 0.25));
        s[start + i] += (float)(amp * env * v);
    }
}

// Note 69 gives 440 Hz and each semitone multiplies by 2^(1/12), so note 72 gives about 523.25 Hz.
double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Rolling noise of a train at closeness c (0..1) and speed v (0..1): a low
// rumble, a mid roar, and the clatter of the axles over a rail joint.
struct Running {
    Noise noise;
    LowPass rumble{90}, rumble2{90}, roar{420};
    BandPass clack{700, 1.5};
    LowPass clackSoft{2200};
    // pos is the metres travelled; clackEnv is the clatter's envelope, set to 1 when an axle
    // crosses a joint.
    double pos = 0, clackEnv = 0;
    explicit Running(uint32_t seed) : noise(seed) {}

    double operator()(double c, double v, double metresPerSecond) {
        const double n = noise();
        const double low = rumble2(rumble(n)) * 9.0;
        const double mid = roar(n) * 1.4;
        // Axles at these offsets (m) within each 20 m car pass a joint.
        const double before = pos;
        pos += metresPerSecond / kRate;
        static const double axles[] = {0.0, 2.4, 15.6, 18.0};
        for (double a : axles) {
            const double k = std::floor((pos - a) / 20.0);
            // k is the last joint this axle has reached; it fires only if the previous position
            // was short of that joint, that is, the crossing fell in this sample. Example: axle 0
            // going from 19.99 to 20.01 m gives k = 1 and 19.99 < 20.
            if (k >= 0 && before < a + k * 20.0) clackEnv = 1.0;
        }
        // Decays with a 12 ms time constant, 264.6 samples at 22050 Hz.
        clackEnv *= std::exp(-1.0 / (0.012 * kRate));
        const double clk = clackSoft(clack(noise() * clackEnv)) * 6.0;
        // The rumble keeps half its strength at standstill, while the roar and clatter scale with
        // speed; c scales the whole mix.
        return c * ((0.5 + 0.5 * v) * low + v * mid * 0.7 + v * clk * 0.5);
    }
};

void Normalise(std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // An all-zero buffer is left unchanged rather than divided by a zero peak.
    if (peak <= 0) return;
    const float g = kPeak / peak;
    for (float& v : s) v *= g;
}

void Hiss(std::vector<float>& s, double t0, double amp, double decay, uint32_t seed) {
    Noise n(seed);
    BandPass bp(3200, 0.7), bp2(5200, 1.0);
    LowPass soft(6000), soft2(6000);
    const size_t start = (size_t)(t0 * kRate);
    for (size_t i = start; i < s.size(); ++i) {
        const double t = (i - start) / kRate;
        const double env = std::min(1.0, t / 0.03) * std::exp(-t / decay);
        const double x = n();
        s[i] += (float)(amp * env * soft2(soft(bp(x) + 0.5 * bp2(x))));
    }
}

} // namespace

std::vector<float> SynthArrival(const std::string& stem) {
    const uint32_t h = Hash(stem);
    // h % 7 is 0..6, giving 700..1240 Hz; (h >> 4) % 5 gives a top speed of 14..18 m/s.
    const double whineHz = 700 + (h % 7) * 90; // inverter tone at full speed
    const double vmax = 14 + (h >> 4) % 5;     // m/s
    const double tBrake = 3.0, tStop = 8.4, total = 10.5;
    std::vector<float> s = Silence(total);
    Running run(h | 1);
    double ph1 = 0, ph2 = 0, ph3 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        // Full speed until tBrake, then a linear fall to 0 at tStop; at 5.7 s, v = 0.5.
        const double v = t < tBrake ? 1.0 : std::max(0.0, 1.0 - (t - tBrake) / (tStop - tBrake));
        const double close = 0.25 + 0.75 * Smooth(t / 4.0);
        double x = run(close, v, vmax * v);
        // Motor tone falling with speed while braking.
        ph1 += 2 * kPi * whineHz * (0.15 + 0.85 * v) / kRate;
        ph2 += 2 * kPi * whineHz * 1.5 * (0.15 + 0.85 * v) / kRate;
        // Fades in from 2 to 3.5 s, fades out as v drops below 0.125, and is cut once v is 0.02 or
        // less.
        const double whine = Smooth((t - 2.0) / 1.5) * (v > 0.02 ? 1 : 0) * Smooth(v * 8);
        x += 0.05 * whine * (std::sin(ph1) + 0.4 * std::sin(ph2));
        // A gentle brake squeal just before the stop.
        if (t > tStop - 1.4 && t < tStop + 0.1) {
            // Sounds from 7.0 to 8.5 s, near 2350 Hz with a 30 Hz wobble.
            ph3 += 2 * kPi * (2350 + 30 * std::sin(t * 9)) / kRate;
            const double e = Smooth((t - (tStop - 1.4)) / 0.5) * Smooth((tStop + 0.1 - t) / 0.25);
            x += 0.025 * e * std::sin(ph3);
        }
        s[i] = (float)x;
    }
    // The air release starts 0.35 s after the stop and runs to the end of the buffer.
    Hiss(s, tStop + 0.35, 0.22, 0.45, h ^ 0x5bd1e995u);
    // Normalising first means the fades shape the final level; fading only lowers samples, so the
    // peak stays at or below kPeak.
    Normalise(s);
    FadeEdges(s, 0.8, 0.5);
    return s;
}

std::vector<float> SynthDeparture(const std::string& stem) {
    const uint32_t h = Hash(stem);
    const double whineHz = 700 + (h % 7) * 90;
    const double vmax = 14 + (h >> 4) % 5;
    const double tStart = 0.6, total = 10.0;
    std::vector<float> s = Silence(total);
    Running run(h ^ 0x9e3779b9u);
    double ph1 = 0, ph2 = 0, ph3 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        // Speed ramps from 0 at 0.6 s to full at 9.1 s.
        const double v = std::clamp((t - tStart) / 8.5, 0.0, 1.0);
        // away falls from 1 to 0.2 between 4.5 and 10 s.
        const double away = 1.0 - 0.8 * Smooth((t - 4.5) / 5.5); // moving off into the tunnel
        double x = run(away, v, vmax * v);
        // Inverter: a stepped carrier at low speed, then tones rising with speed.
        const double carrier = v < 0.12 ? whineHz * 0.5 : v < 0.25 ? whineHz * 0.6 : 0;
        ph3 += 2 * kPi * carrier / kRate;
        ph1 += 2 * kPi * (180 + whineHz * 1.3 * v) / kRate;
        ph2 += 2 * kPi * (270 + whineHz * 1.95 * v) / kRate;
        // on fades the inverter in over the 0.3 s after tStart.
        const double on = Smooth((t - tStart) / 0.3);
        x += away * on * (0.05 * std::sin(ph1) + 0.025 * std::sin(ph2) + (carrier > 0 ? 0.03 * std::sin(ph3) : 0));
        s[i] = (float)x;
    }
    Normalise(s);
    FadeEdges(s, 0.3, 1.2);
    return s;
}

std::vector<float> SynthPassing() {
    const double total = 8.0, tPass = 4.2;
    std::vector<float> s = Silence(total);
    Running run(0x1234567u);
    double ph = 0, ph2 = 0;
    LowPass hornTone(1800);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double d = (t - tPass) / 1.3;
        // close is 1 at tPass, 0.5 at 1.3 s either side, and 0.2 at 2.6 s.
        const double close = 1.0 / (1.0 + d * d);
        double x = run(close, 1.0, 24.0);
        // Two-tone horn before the train reaches us, pitch a little raised.
        if (t > 1.2 && t < 2.6) {
            const double e = Smooth((t - 1.2) / 0.08) * Smooth((2.6 - t) / 0.15);
            ph += 2 * kPi * 466 * 1.03 / kRate;
            ph2 += 2 * kPi * 587 * 1.03 / kRate;
            // tanh of an overdriven sine flattens its peaks into a buzzier tone, which hornTone
            // then softens.
            const double horn = std::tanh(1.6 * std::sin(ph)) + std::tanh(1.6 * std::sin(ph2));
            x += 0.09 * e * hornTone(horn);
        }
        s[i] = (float)x;
    }
    Normalise(s);
    FadeEdges(s, 0.5, 0.6);
    return s;
}

std::vector<float> SynthDoorOpen(int track) {
    static const int chime[4][2] = {{76, 72}, {79, 76}, {74, 71}, {77, 74}};
    // Tracks outside 1..4 are clamped before indexing; the Hiss seed below uses the unclamped
    // track.
    const auto& notes = chime[std::clamp(track, 1, 4) - 1];
    std::vector<float> s = Silence(2.2);
    // The door engine's thump, the air, then the chime.
    for (size_t i = 0; i < s.size() && i < (size_t)(0.25 * kRate); ++i) {
        const double t = i / kRate;
        s[i] += (float)(0.35 * std::sin(2 * kPi * 85 * t) * std::exp(-t / 0.05));
    }
    Hiss(s, 0.02, 0.5, 0.35, 0xD00Eu + track);
    AddTone(s, 0.15, Midi(notes[0]), 0.22, 0.45, 1.2);
    AddTone(s, 0.55, Midi(notes[1]), 0.22, 0.55, 1.6);
    Normalise(s);
    FadeEdges(s, 0.005, 0.3);
    return s;
}

std::vector<float> SynthDoorClose(int track) {
    static const std::vector<int> melodies[4] = {
        {72, 76, 79, 84, 79, 76},
        {67, 71, 74, 79, 74, 79},
        {65, 69, 72, 77, 72, 69},
        {70, 74, 77, 82, 77, 82},
    };
    const auto& notes = melodies[std::clamp(track, 1, 4) - 1];
    std::vector<float> s = Silence(3.2);
    const double step = 0.19;
    double t = 0.05;
    // Two rounds of six notes 0.19 s apart, with one empty step between them: round one at
    // 0.05..1.00 s, round two at 1.38..2.33 s. The last note's 1.6 s would run to 3.93 s, so the
    // 3.2 s buffer cuts it and FadeEdges ends it.
    for (int round = 0; round < 2; ++round) {
        for (size_t k = 0; k < notes.size(); ++k) {
            const bool last = round == 1 && k + 1 == notes.size();
            AddTone(s, t, Midi(notes[k]), 0.3, last ? 0.5 : 0.22, last ? 1.6 : 0.8);
            t += step;
        }
        t += step;
    }
    Normalise(s);
    FadeEdges(s, 0.002, 0.25);
    return s;
}

void WriteWav(const std::string& path, const std::vector<float>& samples, int rate) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot write " + path);
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        f.put(char(v & 0xFF));
        f.put(char(v >> 8));
    };
    // Bytes of sample data, two per 16-bit mono sample, computed in 32 bits.
    const uint32_t data = (uint32_t)samples.size() * 2;
    f.write("RIFF", 4);
    // The RIFF size counts everything after this field: 36 header bytes plus the data.
    u32(36 + data);
    f.write("WAVE", 4);
    f.write("fmt ", 4);
    u32(16);
    // Format 1 (PCM), one channel, rate, a byte rate of rate*2, a block align of 2 and 16 bits per
    // sample, all little-endian.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(data);
    for (float v : samples) {
        // Clamped to [-1, 1] and scaled by 32767, so 0.45 becomes 14745; the cast through int16_t
        // keeps the two's-complement bits, which u16 writes low byte first.
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        u16((uint16_t)(int16_t)q);
    }
    // Catches any write that failed after the stream opened.
    if (!f) throw std::runtime_error("cannot write " + path);
}

} // namespace art
