// The program's one cache budget as the real caches use it: what an entry
// counts is what it holds, the caches give way to one another, and what
// they give back after that is what the files hold.
#include "CacheBudget.h"
#include "ImageFiles.h"
#include "MediaPlayer.h"
#include "StaticImage.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <malloc.h>

#include <string>

namespace {

const char* const kSound = VELKARO_BIN_DIR "/Sound/a1000_s.wav";

// Bytes the allocator has handed out, over every heap and mapping.
std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Opens the sound on a player and closes it again: only the cache holds it then.
void LoadSound(const char* path) {
    TMediaPlayer player;
    player.setFileName(AnsiString::FromUtf8(path));
    player.Open();
    player.Close();
}

class MemoryBudgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        CacheBudget::Reset();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { CacheBudget::Reset(); }

    // A picture file of w x h pixels in a colour of its own.
    std::string Picture(const char* name, int w, int h, QRgb colour) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path, "PNG"));
        return path.toStdString();
    }

    QTemporaryDir dir;
};

// A sound is kept as stored when the mixer runs at its format; what it
// counts is what the heap gives it, not a fraction of it.
TEST_F(MemoryBudgetTest, ASoundCountsTheBytesItHoldsAsStored) {
    LoadSound(VELKARO_BIN_DIR "/Sound/open1.wav"); // the device is open from here on
    CacheBudget::Reset();
    const std::size_t heapBefore = heapInUse();
    LoadSound(kSound);
    const std::size_t counted = CacheBudget::Used();
    const std::size_t held = heapInUse() - heapBefore;
    // A 22,050 Hz mono 16-bit file, as every sound of the sample network: the mixer runs at its format.
    EXPECT_GT(counted, 463094 - 44);
    EXPECT_LT(counted, 463094 + 4096);
    EXPECT_LT(held, counted + counted / 10) << "counted " << counted << " of " << held << " bytes held";
}

// Pictures and sounds share the budget: a picture that needs room drops the
// sound used least recently, and every entry read again is what its file holds.
TEST_F(MemoryBudgetTest, CachesGiveWayToOneAnotherAndGiveBackWhatTheFilesHold) {
    const std::string small = Picture("small.png", 40, 30, qRgb(200, 10, 10));
    const std::string big = Picture("big.png", 1000, 800, qRgb(10, 200, 10)); // 3.2 MB decoded
    LoadSound(kSound);
    const std::size_t sound = CacheBudget::Used();
    const QImage first = ReadPictureFile(small);
    CacheBudget::SetLimit(CacheBudget::Used() + 1000 * 800 * 4 - sound / 2);

    const QImage bigPicture = ReadPictureFile(big); // the sound must go, the small picture may stay
    EXPECT_LE(CacheBudget::Used(), CacheBudget::Limit());
    EXPECT_LT(CacheBudget::Used(), sound + 1000 * 800 * 4);
    EXPECT_EQ(ReadPictureFile(small).cacheKey(), first.cacheKey()) << "kept, not read again";

    LoadSound(kSound); // comes back, and the least recently used picture gives way
    EXPECT_LE(CacheBudget::Used(), CacheBudget::Limit());
    EXPECT_NE(ReadPictureFile(big).cacheKey(), bigPicture.cacheKey()) << "read again";
    EXPECT_EQ(ReadPictureFile(big), bigPicture);
    EXPECT_EQ(ReadPictureFile(small), first);
    EXPECT_EQ(first.pixel(5, 5), qRgb(200, 10, 10));
}

// A picture control reads its file as every other picture is read: once for
// each version of the file, in 32-bit RGB.
TEST_F(MemoryBudgetTest, APictureControlSharesThePicturesReadElsewhere) {
    const std::string path = Picture("logo.png", 20, 10, qRgb(1, 2, 3));
    const AnsiString name = AnsiString::FromUtf8(path);
    TStaticImage a(nullptr, nullptr), b(nullptr, nullptr);
    ASSERT_TRUE(a.LoadFromFile(name));
    ASSERT_TRUE(b.LoadFromFile(name));
    EXPECT_EQ(a.Picture().cacheKey(), b.Picture().cacheKey());
    EXPECT_EQ(a.Picture().cacheKey(), ReadPictureFile(path).cacheKey());
    EXPECT_EQ(a.Picture().pixel(3, 3), qRgb(1, 2, 3));
    EXPECT_FALSE(a.LoadFromFile(AnsiString::FromUtf8(dir.filePath("missing.png").toStdString())));
    EXPECT_TRUE(a.Empty());
}

} // namespace
