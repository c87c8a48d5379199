// Pictures and sounds of the sample network's generator.
#include "Art.h"
#include "ArtLogo.h"
#include "ArtMap.h"
#include "ArtTiles.h"
#include "ArtTrain.h"
#include "SoundSynth.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Pixels compared against this are opaque, so a full compare needs alpha 0xFF; where only the
// colour matters the tests mask the alpha off first.
const QRgb kMagenta = qRgb(255, 0, 255);

// Fields go in declaration order: picture stem, name, sound stem, length 300, the door offsets,
// then two colours. By default picture and sound share one stem; the file tests pass different
// stems to tell which files come from which.
network::TrainType SampleTrain(std::string image = "t100", std::string sound = "t100") {
    // Two cars of 150 px, doors at 20 and 90 in each.
    return {image, "100形", sound, 300, {20, 90, 170, 240}, 0x00E0E0E0, 0x00285AE6};
}

// Two lines share the station 中駅 at (300, 300). Line A's two trains share the sound stem "snd" and
// line H's train uses "hsnd", so each sound stem should give exactly one set of sound files.
std::vector<network::Line> SampleLines() {
    network::Line a;
    a.letter = 'A';
    a.nameJ = "甲線";
    a.color = 0x00285AE6;
    a.stations = {
        {"A01", "東駅", "Higashi", 100, 300}, {"A02", "中駅", "Naka", 300, 300}, {"A03", "西駅", "Nishi", 500, 300}};
    a.trains = {SampleTrain("a1", "snd"), SampleTrain("a2", "snd")};
    network::Line h;
    h.letter = 'H';
    h.nameJ = "乙線";
    h.color = 0x00DC9628;
    h.stations = {{"H01", "中駅", "Naka", 300, 300}, {"H02", "南駅", "Minami", 300, 500}};
    h.trains = {SampleTrain("h1", "hsnd")};
    return {a, h};
}

// Converting both to RGB32 makes the comparison about pixel colours only, not storage format or
// alpha.
bool Same(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The defaults stand for a file that could not be read or parsed, so every check made on them
// fails.
struct WavInfo {
    bool pcm16mono = false;
    int rate = 0;
    double seconds = 0;
};

// Little-endian fields of a RIFF header, byte by byte.
uint16_t U16(const QByteArray& d, int at) { return uint16_t(uint8_t(d.at(at)) | uint8_t(d.at(at + 1)) << 8); }
// Low half first. For example, the bytes 44 AC 00 00 give 0xAC44, which is 44100.
uint32_t U32(const QByteArray& d, int at) { return uint32_t(U16(d, at)) | uint32_t(U16(d, at + 2)) << 16; }

// Only the plain 44-byte layout is accepted: "fmt " at 12 and "data" at 36. The RIFF size must
// equal the file size minus 8 and the data size must equal the file size minus 44, so a file with
// a trailing chunk or a short data part is rejected.
WavInfo ReadWav(const QString& path) {
    QFile f(path);
    WavInfo w;
    if (!f.open(QIODevice::ReadOnly)) return w;
    const QByteArray d = f.readAll();
    if (d.size() < 44 || d.left(4) != "RIFF" || d.mid(8, 4) != "WAVE" || d.mid(12, 4) != "fmt " ||
        d.mid(36, 4) != "data" || U32(d, 4) != uint32_t(d.size() - 8) || U32(d, 40) != uint32_t(d.size() - 44))
        return w;
    // Offset 20 is the format tag (1 means PCM), 22 is the channel count and 34 is the bits per
    // sample.
    w.pcm16mono = U16(d, 20) == 1 && U16(d, 22) == 1 && U16(d, 34) == 16;
    w.rate = (int)U32(d, 24);
    // The data bytes are divided by 2 bytes per sample, then by the rate. For example, 441000
    // bytes at 22050 Hz give 10 s. A zero rate gives 0 instead of dividing by it.
    w.seconds = w.rate ? double(U32(d, 40)) / 2 / w.rate : 0;
    return w;
}

TEST(ArtTiles, EachTileIsAPlatformSectionWithSeeThroughPartsAndAPillar) {
    for (int i = 0; i < art::kTileCount; ++i) {
        SCOPED_TRACE(i);
        const QImage t = art::DrawTile(i);
        ASSERT_EQ(t.size(), QSize(150, 69));
        bool magenta = false;
        // The inner break leaves only the x loop; the `!magenta` test in the row loop stops the
        // rest.
        for (int y = 0; y < t.height() && !magenta; ++y)
            for (int x = 0; x < t.width(); ++x)
                if ((t.pixel(x, y) & 0xFFFFFF) == (kMagenta & 0xFFFFFF)) {
                    magenta = true;
                    break;
                }
        EXPECT_TRUE(magenta);
        // Samples at y = 12, 17, …, 47, eight points down column 4.
        for (int y = 12; y < 48; y += 5) EXPECT_NE(t.pixel(4, y), kMagenta) << "pillar at y " << y;
        EXPECT_NE(t.pixel(75, 68), kMagenta); // track bed
        EXPECT_NE(t.pixel(75, 1), kMagenta);  // roof
    }
    // Index 11 is one past the eleven tiles the file test expects in Form.
    EXPECT_THROW(art::DrawTile(11), std::out_of_range);
}

TEST(ArtTrain, PictureHasTheTypesLengthAMagentaCornerAndDoorsExactlyAtTheOffsets) {
    const auto type = SampleTrain();
    const QImage train = art::DrawTrain(type);
    ASSERT_EQ(train.size(), QSize(300, 58));
    EXPECT_EQ(train.pixel(0, 0), kMagenta);
    // The overlay's closed frame must cover the train's door without a seam.
    const QImage closed = art::DrawDoorFrame(type, 0);
    for (int d : type.doors)
        for (int y = 0; y < art::kDoorHeight; ++y)
            for (int x = 0; x < art::kDoorWidth; ++x) {
                // ASSERT stops at the first mismatching pixel instead of reporting every pixel of
                // the door.
                ASSERT_EQ(train.pixel(d + x, art::kDoorTop + y), closed.pixel(x, y)) << "door " << d;
                ASSERT_NE(train.pixel(d + x, art::kDoorTop + y), kMagenta);
            }
}

TEST(ArtTrain, DoorFramesOpenStepByStepAndHoldNoWhite) {
    auto type = SampleTrain();
    type.bodyColor = 0x00FFFFFF; // a white train still gets opaque doors
    QImage previous;
    for (int i = 0; i < art::kDoorStates; ++i) {
        SCOPED_TRACE(i);
        const QImage f = art::DrawDoorFrame(type, i);
        ASSERT_EQ(f.size(), QSize(18, 26));
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) ASSERT_NE(f.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);
        // Only neighbouring steps are compared, so each step must change something from the one
        // before it.
        if (i > 0) { EXPECT_FALSE(Same(f, previous)); }
        previous = f;
    }
    // State 10 is the last door frame written to disk (`_0` to `_10`), so the fully open frame
    // must differ from the closed one.
    EXPECT_FALSE(Same(art::DrawDoorFrame(type, 0), art::DrawDoorFrame(type, 10)));
}

TEST(ArtMap, EachStationsMarkLiesAtItsPosition) {
    const auto lines = SampleLines();
    const QImage map = art::DrawRouteMap(lines);
    ASSERT_EQ(map.size(), QSize(640, 640));
    // The bottom-left corner is expected to stay background white.
    EXPECT_EQ(map.pixel(5, 635), qRgb(255, 255, 255));
    for (const auto& l : lines)
        for (const auto& s : l.stations)
            for (auto [dx, dy] : {std::pair{0, 0}, {-1, -1}, {1, 1}})
                EXPECT_NE(map.pixel(s.mapX + dx, s.mapY + dy), qRgb(255, 255, 255)) << s.code;
}

TEST(ArtSound, SoundsAreDeterministicAndDifferPerStemAndTrack) {
    // Equal results from the same stem mean the synthesis takes nothing from outside its argument.
    EXPECT_EQ(art::SynthArrival("x"), art::SynthArrival("x"));
    EXPECT_NE(art::SynthArrival("x"), art::SynthArrival("y"));
    EXPECT_NE(art::SynthDoorClose(1), art::SynthDoorClose(2));
}

class ArtFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Each test gets its own temporary folder, which is removed with the fixture.
    QString Path(const QString& rel) const { return dir.path() + "/" + rel; }
};

TEST_F(ArtFiles, WritesEveryPictureAndSoundTheProgramLoads) {
    ASSERT_TRUE(dir.isValid());
    const auto lines = SampleLines();
    WriteArtFor(dir.path().toStdString(), lines);

    for (const auto& l : lines)
        for (const auto& t : l.trains) {
            const QString stem = QString::fromStdString(t.image);
            QImage train;
            // The format is named explicitly because a `.dat` extension does not tell Qt that the
            // file is a BMP.
            ASSERT_TRUE(train.load(Path("Train/" + stem + ".dat"), "BMP")) << t.image;
            EXPECT_EQ(train.size(), QSize(t.length, 58));
            EXPECT_EQ(train.pixel(0, 0), kMagenta);
            for (int i = 0; i <= 10; ++i) {
                QImage door;
                ASSERT_TRUE(door.load(Path("Train/Door/" + stem + "_" + QString::number(i) + ".dat"), "BMP"));
                EXPECT_EQ(door.size(), QSize(18, 26));
            }
        }

    struct Expect {
        QString file;
        double min, max;
    };
    const Expect sounds[] = {
        {"Sound/snd_s.wav", 8, 12},  {"Sound/snd_r.wav", 8, 12}, {"Sound/hsnd_s.wav", 8, 12},
        {"Sound/hsnd_r.wav", 8, 12}, {"Sound/exp.wav", 6, 10},   {"Sound/open1.wav", 1, 3},
        {"Sound/open4.wav", 1, 3},   {"Sound/close1.wav", 2, 4}, {"Sound/close4.wav", 2, 4},
    };
    for (const auto& e : sounds) {
        SCOPED_TRACE(e.file.toStdString());
        const WavInfo w = ReadWav(Path(e.file));
        EXPECT_TRUE(w.pcm16mono);
        EXPECT_TRUE(w.rate == 22050 || w.rate == 44100);
        EXPECT_GE(w.seconds, e.min);
        EXPECT_LE(w.seconds, e.max);
    }

    for (int i = 0; i < 11; ++i) {
        // Zero-padded to two digits: 3 gives Tile03, 10 gives Tile10.
        QImage tile(Path(QString("Form/Tile%1.png").arg(i, 2, 10, QChar('0'))));
        EXPECT_EQ(tile.size(), QSize(150, 69)) << i;
    }
    EXPECT_EQ(QImage(Path("Form/RouteMap.png")).size(), QSize(640, 640));
    EXPECT_EQ(QImage(Path("Form/Logo.png")).size(), QSize(200, 54));
}

TEST_F(ArtFiles, RefusesAFileStemThatWouldLeaveItsFolder) {
    ASSERT_TRUE(dir.isValid());
    for (const char* bad : {"../escape", "a/b", "..", ""}) {
        auto lines = SampleLines();
        // Only line A's train list is replaced, so there is exactly one bad stem and the other
        // stem, "ok", is valid.
        lines[0].trains = {SampleTrain(bad, "ok")};
        EXPECT_THROW(WriteArtFor(Path("prog").toStdString(), lines), std::runtime_error) << bad;
        lines[0].trains = {SampleTrain("ok", bad)};
        EXPECT_THROW(WriteArtFor(Path("prog").toStdString(), lines), std::runtime_error) << bad;
    }
    // From prog, the picture path Train/../escape.dat resolves to prog/escape.dat, so its absence
    // shows the refusal came before anything was written.
    EXPECT_FALSE(QFile::exists(Path("escape.dat")));
    EXPECT_FALSE(QFile::exists(Path("prog/escape.dat")));
}

} // namespace
