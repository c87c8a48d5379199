// Sounds in the mixer: it runs at the format the program's sound files share,
// so that a sound is held and heard as stored, and every sound of a station
// fits the cache budget, so that none is read from disk again.
#include "MediaPlayerFixture.h"

#include "AudioDevice.h"
#include "CacheBudget.h"
#include "MediaPlayer.h"
#include "SoundBackend.h"
#include "TestEnvironment.h"

#include <SDL_mixer.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* const kSoundFolder = VELKARO_BIN_DIR "/Sound";

// Bytes this process has read from files so far (/proc/self/io).
long long bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

std::int16_t silence(std::uint32_t) { return 0; }

struct FolderCase {
    const char* what;
    std::vector<std::vector<int>> files; // rate, channels, bits; an empty one is a damaged file
    std::optional<std::pair<int, int>> shared;
};

TEST(SoundFormat, TheFormatTheFilesOfAFolderShare) {
    const FolderCase cases[] = {
        {"all alike", {{22050, 1, 16}, {22050, 1, 16}}, std::pair{22050, 1}},
        {"8- and 16-bit samples", {{22050, 1, 8}, {22050, 1, 16}}, std::pair{22050, 1}},
        {"stereo", {{44100, 2, 16}, {44100, 2, 16}}, std::pair{44100, 2}},
        {"one at another rate", {{22050, 1, 16}, {44100, 1, 16}}, std::nullopt},
        {"one in stereo", {{22050, 1, 16}, {22050, 2, 16}}, std::nullopt},
        {"a damaged one", {{22050, 1, 16}, {}}, std::nullopt},
        {"none", {}, std::nullopt},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        writePcmWav(dir.filePath("notes.txt"), 8000, 2, 8, 10, silence); // not a WAV by its name
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            const QString path = dir.filePath(QString("s%1.wav").arg(i));
            if (c.files[i].empty()) {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("RIFF....WAVEjunk");
            } else {
                writePcmWav(path, c.files[i][0], c.files[i][1], c.files[i][2], 20000, silence);
            }
        }
        const std::optional<AudioDevice::Format> shared = SharedWavFormat(dir.path().toStdString());
        ASSERT_EQ(shared.has_value(), c.shared.has_value());
        if (shared) {
            EXPECT_EQ(shared->frequency, c.shared->first);
            EXPECT_EQ(shared->channels, c.shared->second);
        }
    }
    EXPECT_FALSE(SharedWavFormat("/nonexistent/Sound"));
}

class SoundHoldingTest : public ::testing::Test {
protected:
    void TearDown() override {
        Mix_SetPostMix(nullptr, nullptr);
        CacheBudget::Reset();
    }
    TestEnvironment env; // virtual time, the SDL back end
};

// Every sound of the sample network is 22,050 Hz mono, as speech is: the
// mixer runs at that format, and what it mixes is the file's own samples.
std::mutex heardMutex;
std::vector<std::int16_t> heard;
void listen(void*, Uint8* stream, int length) {
    std::lock_guard<std::mutex> lock(heardMutex);
    const auto* s = reinterpret_cast<const std::int16_t*>(stream);
    heard.insert(heard.end(), s, s + length / 2);
}

TEST_F(SoundHoldingTest, ASoundIsHeardAsItsFileHoldsIt) {
    const AudioDevice::Format f = AudioDevice::OutputFormat();
    EXPECT_EQ(f.frequency, 22050);
    EXPECT_EQ(f.channels, 1);
    EXPECT_EQ(f.format, AUDIO_S16SYS);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr std::uint32_t kFrames = 6000;
    writeWavSamples(dir.filePath("tone.wav"), kFrames, 22050);
    TMediaPlayer player;
    int ends = 0;
    player.OnNotify = [&](TObject*) { ++ends; };
    player.setFileName(AnsiString::FromQString(dir.path()) + "\\tone.wav");
    player.Open();
    ASSERT_TRUE(QTest::qWaitFor([] { return AudioDevice::Open() == AudioDevice::Status::Open; }, kSoundWaitMs));
    {
        std::lock_guard<std::mutex> lock(heardMutex);
        heard.clear();
    }
    Mix_SetPostMix(listen, nullptr);
    player.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends > 0; }, kSoundWaitMs));
    Mix_SetPostMix(nullptr, nullptr);

    std::lock_guard<std::mutex> lock(heardMutex);
    std::size_t at = 0;
    while (at < heard.size() && heard[at] == 0) ++at;
    ASSERT_GE(heard.size() - at, kFrames - 1) << "the whole sound, at its own rate";
    for (std::uint32_t i = 1; i < kFrames; ++i) {
        const auto sample = std::int16_t(3000 * std::sin(i * 0.1)); // as writeWavSamples writes it
        ASSERT_EQ(heard[at + i - 1], sample) << "sample " << i;
    }
}

// Every sound of the sample network played in turn, then once more: the
// second round reads no sound file, since all of them fit the budget as stored.
TEST_F(SoundHoldingTest, SoundsPlayedOnceAreNotReadAgainWhileTheyFitTheBudget) {
    const QStringList names = QDir(kSoundFolder).entryList({"*.wav"}, QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 27);
    std::int64_t smallest = INT64_MAX;
    for (const QString& name : names)
        smallest = std::min<std::int64_t>(smallest, QFileInfo(QDir(kSoundFolder).filePath(name)).size());
    TMediaPlayer players[4];
    auto round = [&] {
        for (int i = 0; i < names.size(); ++i) {
            TMediaPlayer& p = players[i % 4];
            p.setFileName(AnsiString::FromUtf8(kSoundFolder) + "\\" + AnsiString::FromQString(names[i]));
            p.Open();
            p.Play();
        }
    };
    round();
    const long long before = bytesRead();
    round();
    EXPECT_LT(bytesRead() - before, smallest) << "a sound file was read again";
    EXPECT_LE(CacheBudget::Used(), CacheBudget::Limit());
}

} // namespace
