// Sound files for the player tests: short and long tones in a temporary
// folder, named as the program spells its paths.
#pragma once

#include "AnsiString.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

// A PCM WAV of `frames` frames at `rate`, `channels` samples of `bits` (8 or
// 16) each; sample(i) gives the i-th sample over all channels, a 16-bit value.
template <class Sample>
void writePcmWav(const QString& path, int rate, int channels, int bits, std::uint32_t frames, Sample sample) {
    QByteArray data;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) data.append(char(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        data.append(char(v));
        data.append(char(v >> 8));
    };
    const std::uint32_t block = std::uint32_t(channels * bits / 8);
    data.append("RIFF");
    put32(36 + frames * block);
    data.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(std::uint16_t(channels));
    put32(std::uint32_t(rate));
    put32(std::uint32_t(rate) * block);
    put16(std::uint16_t(block));
    put16(std::uint16_t(bits));
    data.append("data");
    put32(frames * block);
    for (std::uint32_t i = 0; i < frames * std::uint32_t(channels); ++i) {
        const std::int16_t v = sample(i);
        if (bits == 8) data.append(char(std::uint8_t((v >> 8) + 128)));
        else put16(std::uint16_t(v));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// A mono 16-bit WAV with a quiet tone: `samples` samples at `rate` per second.
inline void writeWavSamples(const QString& path, std::uint32_t samples, int rate) {
    writePcmWav(path, rate, 1, 16, samples, [](std::uint32_t i) { return std::int16_t(3000 * std::sin(i * 0.1)); });
}

// The same tone of the given length.
inline void writeWav(const QString& path, int milliseconds) {
    const int rate = 22050;
    writeWavSamples(path, rate * milliseconds / 1000, rate);
}

// Threads of an open SDL audio device ("SDLAudioP2" and the like) in this
// process; a new one takes its name a moment after the device opened.
inline int soundThreads() {
    int n = 0;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm("/proc/self/task/" + task + "/comm");
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio")) ++n;
    }
    return n;
}

// How long a test waits for a sound to end (QTest::qWaitFor).
constexpr int kSoundWaitMs = 10000;

class MediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        writeWav(dir.filePath("short.wav"), 50);
        writeWav(dir.filePath("long.wav"), 5000);
    }
    // The program's spelling: folder + "\name".
    AnsiString programPath(const char* name) const { return AnsiString::FromQString(dir.path()) + "\\" + name; }
    QTemporaryDir dir;
};
