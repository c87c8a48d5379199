// The station photo strip: adding, deleting, sorting, selecting, following the loads.
#include "TestEnvironment.h"

#include "Dialogs.h"
#include "ErrorDialog.h"
#include "FileOps.h"
#include "MainWindow1.h"
#include "OpenDialog.h"
#include "Paths.h"
#include "StandardDialogTexts.h"
#include "Thumb.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// Turns an AnsiString path into a QString by way of LocalPath, so that folders built the way the
// loader names them, with backslashes, can be checked with Qt's file classes.
QString Q(const AnsiString& s) { return QString::fromStdString(LocalPath(s)); }

// Each test gets its own temporary root, a private XDG_DATA_HOME so deleted photos land under
// root/xdg/Trash, dialog hooks that record what would have been shown, and a fresh application
// whose main form uses root as AppDir.
class PhotoStripTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every path below lives under tmp, so without a valid temporary folder nothing else can
        // run.
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        // The old value is kept so TearDown can restore it; hadXdg tells "unset" apart from "set
        // to an empty string", which TearDown handles differently.
        const char* old = std::getenv("XDG_DATA_HOME");
        if (old) oldXdg = old;
        hadXdg = old != nullptr;
        // The trash goes to a private data folder of the test.
        QDir().mkpath(root + "/xdg");
        QFile::setPermissions(root + "/xdg", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv("XDG_DATA_HOME", (root + "/xdg").toUtf8().constData(), 1);
        QDir().mkpath(root + "/src");
        // The hooks, in order: the first records each message text, the second counts
        // confirmations and always answers yes, the third does nothing, and the fourth records
        // each path the program asks to open and reports success. Tests read messages, confirms
        // and opened afterwards.
        env.UseDialogHooks({[this](const AnsiString& t) { messages.push_back(t.ToUtf8()); },
                            [this](const AnsiString&) {
                                ++confirms;
                                return true;
                            },
                            [] {},
                            [this](const AnsiString& t) {
                                opened.push_back(t.ToUtf8());
                                return true;
                            }});
        // AppDir is pointed at root so that every station folder the form builds lies inside the
        // temporary folder.
        app = new TApplication;
        app->CreateForm(mainForm);
        form = mainForm;
        form->AppDir = AnsiString::FromQString(root);
        strip = form->IkThumb1;
    }
    void TearDown() override {
        // Deleting the application takes the form and strip with it; the open-dialog hook is
        // global, so it is cleared to keep one test's Choose from answering the next test's
        // dialog.
        delete app;
        TOpenDialog::SetHook(nullptr);
        if (hadXdg) setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
    }

    // The folder as the loader names it.
    AnsiString StationFolder(const char* line, const char* station) {
        // For example, line "A" and station "S1" give AppDir + "\Picture\A\S1"; Q turns this into
        // the path the Qt checks use.
        return form->AppDir + "\\Picture\\" + AnsiString::FromUtf8(line) + "\\" + AnsiString::FromUtf8(station);
    }
    // Writes a 160x120 picture of one colour in the given format, making the folder first; tests
    // later tell photos apart by sampling a pixel.
    QString Picture(const QString& dir, const QString& name, QColor colour, const char* format = "PNG") {
        QDir().mkpath(dir);
        QImage img(160, 120, QImage::Format_RGB32);
        img.fill(colour);
        QString path = dir + "/" + name;
        EXPECT_TRUE(img.save(path, format)) << path.toStdString();
        return path;
    }
    // Moves the modification time back, e.g. 10 minutes gives now minus 600 seconds; the date
    // order of the strip follows this time.
    static void SetModified(const QString& path, int minutesAgo) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(-60LL * minutesAgo), QFileDevice::FileModificationTime);
    }
    void Choose(std::vector<QString> paths) {
        // The hook hands back the given paths as if chosen and accepted, without any dialog; the
        // vector is captured by value, so it outlives this call.
        TOpenDialog::SetHook([paths](const TOpenDialog&, std::vector<AnsiString>& files) {
            for (const QString& p : paths) files.push_back(AnsiString::FromQString(p));
            return true;
        });
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        // Names in the strip's current order, as UTF-8, for comparing against expected lists.
        for (int i = 0; i < strip->FileCount(); ++i) out.push_back(strip->FileName(i).ToUtf8());
        return out;
    }
    // A left-button press and release on the strip's visible tile slot.
    void LeftClick(int slot) {
        // TileRect takes a visible slot, not a file index; Select does the conversion.
        QPoint c = strip->TileRect(slot).center();
        strip->MousePress(TMouseButton::mbLeft, 0, c.x(), c.y());
        strip->MouseRelease(TMouseButton::mbLeft, 0, c.x(), c.y(), true);
    }
    // Selects the photo of that name, scrolling to it.
    void Select(const std::string& name) {
        for (int i = 0; i < strip->FileCount(); ++i) {
            if (strip->FileName(i).ToUtf8() != name) continue;
            // After scrolling, the file sits at slot i minus the first visible column, e.g. file 5
            // with first column 3 is slot 2.
            strip->ScrollTo(i);
            LeftClick(i - strip->FirstColumn());
            return;
        }
        FAIL() << "no photo " << name;
    }

    TestEnvironment env;
    QTemporaryDir tmp;
    QString root;
    std::string oldXdg;
    bool hadXdg = false;
    TApplication* app = nullptr;
    TMainForm1* mainForm = nullptr;
    TMainForm1* form = nullptr;
    TVIkThumb* strip = nullptr;
    // A reference into the environment, so errors it records are read here directly.
    std::vector<std::string>& errors = env.errors;
    std::vector<std::string> messages, opened;
    int confirms = 0;
};

TEST_F(PhotoStripTest, StartsWithTheMenuAndTheNameOrder) {
    EXPECT_EQ(form->Panel04->Left(), 12);
    EXPECT_EQ(form->Panel04->Top(), 196);
    EXPECT_EQ(form->Panel04->Width(), 412);
    EXPECT_EQ(form->Panel04->Height(), 132);
    // The strip starts in folder-and-name order, with the first sort item checked.
    EXPECT_EQ(strip->Sort(), vikSortDirFileName);
    EXPECT_TRUE(form->P04_1->Checked());
    EXPECT_FALSE(form->P04_2->Checked());
    std::vector<std::string> captions;
    for (int i = 0; i < form->PopupMenu2->Count(); ++i)
        captions.push_back(form->PopupMenu2->Items(i)->Caption().ToUtf8());
    EXPECT_EQ(captions,
              (std::vector<std::string>{"写真の追加", "写真の削除", "-", "写真の整列", "-", "管理フォルダを開く"}));
    EXPECT_EQ(form->OpenDialog1->Title.ToUtf8(), "写真の追加(複数のファイルを選択可)");
    auto filters = TOpenDialog::NameFilters(form->OpenDialog1->Filter);
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[1].ToUtf8(), "すべてのﾌｧｲﾙ (*.*) (*.*)");
    EXPECT_NE(filters[0].ToUtf8().find("(*.bmp *.jpg *.jpeg *.gif *.tif *.tiff *.pcx *fpx *.png)"), std::string::npos);
}

// The memo is written after Choose names it but before the click, which works because the hook
// only hands over paths and copying happens on the click.
TEST_F(PhotoStripTest, AddCopiesEveryChosenFileReplacingAndListsOnlyPhotoTypes) {
    AnsiString folder = StationFolder("A線", "ヴェル中央");
    form->ShowStationPhotos(folder);
    EXPECT_EQ(strip->FileCount(), 0);
    QString dst = Q(folder);
    EXPECT_FALSE(QDir(dst).exists()); // made by the first add

    QString src = root + "/src";
    Choose({Picture(src, "b.png", Qt::red), Picture(src, "a.jpeg", Qt::blue, "JPG"),
            Picture(src, "駅前.PNG", Qt::green), Picture(src, "scan.TIFF", Qt::yellow, "TIFF"), src + "/memo.txt"});
    QFile memo(src + "/memo.txt");
    ASSERT_TRUE(memo.open(QIODevice::WriteOnly));
    memo.write("note");
    memo.close();
    form->P01Click(form->P01);

    // Only picture types are listed, whatever the case of the extension, in name order; memo.txt
    // is copied but left out.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"a.jpeg", "b.png", "scan.TIFF", "駅前.PNG"}));
    EXPECT_TRUE(QFile::exists(dst + "/memo.txt")); // copied, not listed
    EXPECT_TRUE(strip->SelectedFileName().IsEmpty());

    // Adding the same name again replaces the photo without asking.
    Picture(root + "/other", "b.png", Qt::black);
    Choose({root + "/other/b.png"});
    form->P01Click(form->P01);
    // The black pixel shows the second add overwrote b.png, while the count stays four and no
    // confirmation was asked.
    EXPECT_EQ(QImage(dst + "/b.png").pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(strip->FileCount(), 4);
    EXPECT_EQ(confirms, 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PhotoStripTest, AReplaceThatFailsKeepsTheOldPhoto) {
    AnsiString folder = StationFolder("A", "S1");
    QString dst = Picture(Q(folder), "b.png", Qt::red);
    form->ShowStationPhotos(folder);
    Choose({Picture(root + "/other", "b.png", Qt::black)});
    // Restore resets the rename call on leaving scope, even when an assertion returns early, so
    // the failing rename cannot reach later tests.
    struct Restore {
        ~Restore() { SetRenameCall(nullptr); }
    } restore;
    // Every rename fails with EIO, so the replacement cannot complete.
    SetRenameCall([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    form->P01Click(form->P01);
    EXPECT_EQ(QImage(dst).pixelColor(5, 5), QColor(Qt::red));
    // Hidden files are included so that a dot-named temporary copy left behind would be counted.
    EXPECT_EQ(QDir(Q(folder)).entryList(QDir::Files | QDir::Hidden), QStringList{"b.png"}); // no copy left beside it
    EXPECT_EQ(Listed(), std::vector<std::string>{"b.png"});
}

// What a crash during a copy may have left beside a photo (a copy under a
// name of its own, or a file named like the photo with ".part") neither
// blocks adding that photo again nor is touched: the latter may be the user's.
TEST_F(PhotoStripTest, FilesLeftBesideAPhotoNeitherBlockAddingItAgainNorAreTouched) {
    AnsiString folder = StationFolder("A", "S1");
    const QString dir = Q(folder);
    Picture(dir, "b.png", Qt::red);
    const std::vector<std::pair<QString, QByteArray>> beside = {{"b.png.part", "the user's own notes"},
                                                                {".copy-Xq3Zk9", "half a copy"}};
    for (const auto& [name, bytes] : beside) {
        QFile f(dir + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    form->ShowStationPhotos(folder);
    Choose({Picture(root + "/other", "b.png", Qt::black)});
    form->P01Click(form->P01);
    EXPECT_EQ(QImage(dir + "/b.png").pixelColor(5, 5), QColor(Qt::black));
    for (const auto& [name, bytes] : beside) {
        QFile f(dir + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(f.readAll(), bytes) << name.toStdString();
    }
    // Three files remain, the photo and the two left beside it; a temporary copy from this add
    // would make a fourth.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 3); // no copy of its own left
    EXPECT_EQ(Listed(), std::vector<std::string>{"b.png"});
    EXPECT_TRUE(messages.empty());
}

TEST_F(PhotoStripTest, AddingAPhotoFromTheFolderItselfKeepsIt) {
    AnsiString folder = StationFolder("A", "S1");
    QString photo = Picture(Q(folder), "self.png", Qt::red);
    form->ShowStationPhotos(folder);
    Choose({photo});
    form->P01Click(form->P01);
    // Copying a photo onto itself must not empty it; the red pixel shows the content survived.
    EXPECT_EQ(QImage(photo).pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(Listed(), std::vector<std::string>{"self.png"});
}

TEST_F(PhotoStripTest, AddRefusesANameThatWouldLeaveTheFolderAndCopiesTheRest) {
    AnsiString folder = StationFolder("A", "S1");
    form->ShowStationPhotos(folder);
    // Here the backslashes are part of one file name in src; were the name split at them, the ".."
    // parts would lead out of the station folder.
    QString odd = Picture(root + "/src", "x\\..\\..\\escape.png", Qt::red); // a backslash is a plain byte here
    // The src/.. entry is a folder and produces no message, since exactly one message is expected,
    // naming escape.png.
    Choose({odd, Picture(root + "/src", "good.png", Qt::blue), root + "/src/.."});
    form->P01Click(form->P01);
    EXPECT_EQ(Listed(), std::vector<std::string>{"good.png"});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("escape.png"), std::string::npos);
    EXPECT_FALSE(QFile::exists(root + "/Picture/escape.png"));
    EXPECT_FALSE(QFile::exists(root + "/escape.png"));
}

TEST_F(PhotoStripTest, CancelledAddChangesNothing) {
    AnsiString folder = StationFolder("A", "S1");
    form->ShowStationPhotos(folder);
    // Returning false acts as a cancelled dialog; the station folder is still not made, so it is
    // only created once files are chosen.
    TOpenDialog::SetHook([](const TOpenDialog&, std::vector<AnsiString>&) { return false; });
    form->P01Click(form->P01);
    EXPECT_FALSE(QDir(Q(folder)).exists());
}

TEST_F(PhotoStripTest, AddBeforeAnyLoadFailsToMakeTheFolderAndCopiesNothing) {
    // No station has been shown, so the strip has no folder to create.
    Choose({Picture(root + "/src", "a.png", Qt::red)});
    // As the menu runs it: the error ends the handler.
    RunHandler([&] { form->P01Click(form->P01); });
    EXPECT_EQ(errors, std::vector<std::string>{"ディレクトリを作成することができません"});
    EXPECT_EQ(strip->FileCount(), 0);
}

TEST_F(PhotoStripTest, DeleteMovesOnlyTheSelectedPhotoToTheTrash) {
    AnsiString folder = StationFolder("N", "S9");
    QString dir = Q(folder);
    std::string longName = "a-very-long-photo-name-of-the-station-platform-at-dusk.png";
    for (auto n : {longName, std::string("b.png"), std::string("c.png")})
        Picture(dir, QString::fromStdString(n), Qt::red);
    form->ShowStationPhotos(folder);

    // A right-button press opens the menu but selects nothing.
    QPoint c = strip->TileRect(1).center();
    strip->MousePress(TMouseButton::mbRight, 0, c.x(), c.y());
    // The popup is hidden so it does not stay up through the rest of the test.
    form->PopupMenu2->Menu()->hide();
    EXPECT_TRUE(strip->SelectedFileName().IsEmpty());

    Select(longName);
    EXPECT_EQ(strip->SelectedFileName().ToUtf8(), longName);
    ASSERT_EQ(opened.size(), 1u); // the press opens the photo at once
    // The opened path joins the station folder and the file name with a backslash.
    EXPECT_EQ(opened[0], (folder + "\\").ToUtf8() + longName);
    form->P02Click(form->P02);
    // One confirmation per delete; the hook answers yes, so the delete goes ahead.
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b.png", "c.png"}));
    // With XDG_DATA_HOME at root/xdg, the trashed photo keeps its name under Trash/files.
    EXPECT_TRUE(QFile::exists(root + "/xdg/Trash/files/" + QString::fromStdString(longName)));
    EXPECT_TRUE(strip->SelectedFileName().IsEmpty());

    Select("c.png");
    form->P02Click(form->P02);
    EXPECT_EQ(Listed(), std::vector<std::string>{"b.png"});
    EXPECT_TRUE(QFile::exists(root + "/xdg/Trash/files/c.png"));
    EXPECT_TRUE(QFile::exists(dir + "/b.png"));
}

TEST_F(PhotoStripTest, DeleteMakesAMissingDataFolderForTheTrash) {
    // A data folder that does not exist yet; the delete must create it before trashing.
    setenv("XDG_DATA_HOME", (root + "/fresh/data").toUtf8().constData(), 1);
    AnsiString folder = StationFolder("N", "S9");
    Picture(Q(folder), "a.png", Qt::red);
    form->ShowStationPhotos(folder);
    Select("a.png");
    form->P02Click(form->P02);
    EXPECT_TRUE(QFile::exists(root + "/fresh/data/Trash/files/a.png"));
    EXPECT_EQ(strip->FileCount(), 0);
    // No "files" folder may appear under the current folder, so the trash path is not taken
    // relative to it.
    EXPECT_FALSE(QDir(QDir::currentPath() + "/files").exists());
}

TEST_F(PhotoStripTest, DeleteWithNothingSelectedKeepsTheFolderAndSaysSo) {
    AnsiString folder = StationFolder("N", "S9");
    QString dir = Q(folder);
    Picture(dir, "a.png", Qt::red);
    form->ShowStationPhotos(folder);
    // A press on a tile without a photo also leaves nothing selected.
    Select("a.png");
    // With one photo, slot 2 holds no photo, and pressing there drops the earlier selection.
    LeftClick(2);
    EXPECT_TRUE(strip->SelectedFileName().IsEmpty());
    // Cleared so the last check sees only what the delete does.
    opened.clear();

    form->P02Click(form->P02);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("写真が選択されていません"), std::string::npos);
    EXPECT_EQ(confirms, 0);
    EXPECT_TRUE(QFile::exists(dir + "/a.png"));
    // The trash folder is either absent or empty.
    EXPECT_FALSE(QDir(root + "/xdg/Trash/files").exists() && !QDir(root + "/xdg/Trash/files").isEmpty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(PhotoStripTest, EmptyTileRaisesTheEventOnPressAndReleaseAndTheHandlerOpensNothing) {
    AnsiString folder = StationFolder("N", "S9");
    Picture(Q(folder), "a.png", Qt::red);
    form->ShowStationPhotos(folder);
    std::vector<int> numbers;
    // The wrapper records each event's number and then forwards to the form's own handler, so that
    // handler still runs; an empty tile gives -1 with empty path and file.
    auto old = strip->OnSelectFile;
    strip->OnSelectFile = [&](TObject* s, const AnsiString& p, const AnsiString& f, int n, int m, int l, int t, int r,
                              int b) {
        numbers.push_back(n);
        EXPECT_TRUE(p.IsEmpty() && f.IsEmpty());
        EXPECT_EQ(m, 1);
        old(s, p, f, n, m, l, t, r, b);
    };
    LeftClick(1);
    EXPECT_EQ(numbers, (std::vector<int>{-1, -1}));
    EXPECT_TRUE(opened.empty());

    // An empty folder raises nothing.
    form->ShowStationPhotos(StationFolder("N", "S10"));
    // The count stays at two, so the empty folder's tile raised nothing.
    LeftClick(0);
    EXPECT_EQ(numbers.size(), 2u);
}

TEST_F(PhotoStripTest, SortByNameAndByDateAndEveryReReadClearsTheSelection) {
    AnsiString folder = StationFolder("H", "S2");
    QString dir = Q(folder);
    // c is oldest (30 minutes), then b (10), then A (5), so date order lists c, b, A.
    SetModified(Picture(dir, "b.png", Qt::red), 10);
    SetModified(Picture(dir, "A.png", Qt::red), 5);
    SetModified(Picture(dir, "c.png", Qt::red), 30);
    form->ShowStationPhotos(folder);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A.png", "b.png", "c.png"}));

    Select("b.png");
    form->P04_2Click(form->P04_2);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"c.png", "b.png", "A.png"}));
    EXPECT_TRUE(form->P04_2->Checked());
    EXPECT_FALSE(form->P04_1->Checked());
    EXPECT_TRUE(strip->SelectedFileName().IsEmpty());

    // The date order stays across loads.
    Select("c.png");
    AnsiString other = StationFolder("H", "S3");
    // In S3, z is 50 minutes old and y 1 minute, so the date order is z, y and the name order y,
    // z.
    SetModified(Picture(Q(other), "z.png", Qt::red), 50);
    SetModified(Picture(Q(other), "y.png", Qt::red), 1);
    form->ShowStationPhotos(other);
    EXPECT_TRUE(strip->SelectedFileName().IsEmpty());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"z.png", "y.png"}));
    EXPECT_TRUE(form->P04_2->Checked());

    Select("y.png");
    form->P04_1Click(form->P04_1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"y.png", "z.png"}));
    EXPECT_TRUE(form->P04_1->Checked());
    EXPECT_FALSE(form->P04_2->Checked());
    EXPECT_TRUE(strip->SelectedFileName().IsEmpty());
    // Picking name order by menu sets vikSortFileName, not the vikSortDirFileName the strip starts
    // with.
    EXPECT_EQ(strip->Sort(), vikSortFileName);
}

TEST_F(PhotoStripTest, FollowsEachLoadAndOpensItsFolder) {
    AnsiString a = StationFolder("A", "S1"), b = StationFolder("A", "S2");
    Picture(Q(a), "one.gif", Qt::red, "PNG"); // the codecs read a picture by its content
    Picture(Q(b), "two.bmp", Qt::red, "BMP");
    form->ShowStationPhotos(a);
    EXPECT_EQ(Listed(), std::vector<std::string>{"one.gif"});
    // Thumbnails are decoded asynchronously, so the check waits for them first.
    strip->WaitForThumbnails();
    EXPECT_TRUE(strip->HasThumbnail(0));
    form->ShowStationPhotos(b + "\\"); // one trailing backslash is dropped
    // The stored folder is b with the trailing backslash removed.
    EXPECT_EQ(strip->FilePath(), b);
    EXPECT_EQ(Listed(), std::vector<std::string>{"two.bmp"});
    // The folder menu item asks to open the folder, which the hook records.
    form->P06Click(form->P06);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.back(), b.ToUtf8());
}

TEST_F(PhotoStripTest, ThumbnailsAreDecodedOffTheMainThread) {
    AnsiString folder = StationFolder("A", "S1");
    QString dir = Q(folder);
    // Eight JPEGs, a broken file and the FIFO below make ten files.
    for (int i = 0; i < 8; ++i) Picture(dir, QString("p%1.jpg").arg(i), QColor(30 * i, 200, 100), "JPG");
    QFile broken(dir + "/broken.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // A photo whose bytes come only once the strip is shown, as from a slow
    // disk: were it read on the main thread, showing the strip would wait for it.
    const QByteArray slowPath = (dir + "/slow.png").toLocal8Bit();
    // A FIFO: opening it to read waits for a writer, and reads wait until bytes are written.
    ASSERT_EQ(mkfifo(slowPath.constData(), 0600), 0);
    QByteArray png;
    {
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        QImage img(160, 120, QImage::Format_RGB32);
        img.fill(Qt::green);
        ASSERT_TRUE(img.save(&buf, "PNG"));
    }
    std::promise<void> shown;
    std::future<void> shownLater = shown.get_future();
    bool mainThreadWaited = false;
    // The writer's open returns only once something opens the FIFO for reading; if that happened
    // inside ShowStationPhotos, shown is not yet set and the 20-second wait times out, marking
    // mainThreadWaited.
    std::thread disk([&] {
        const int fd = ::open(slowPath.constData(), O_WRONLY); // until the photo is opened for reading
        mainThreadWaited = shownLater.wait_for(std::chrono::seconds(20)) != std::future_status::ready;
        if (fd < 0) return;
        [[maybe_unused]] ssize_t written = ::write(fd, png.constData(), static_cast<size_t>(png.size()));
        ::close(fd);
    });
    form->ShowStationPhotos(folder);
    shown.set_value();
    strip->WaitForThumbnails();
    // If no one ever opened the FIFO, the writer is still stuck in open; a non-blocking read open
    // frees it so the join returns.
    const int release = ::open(slowPath.constData(), O_RDONLY | O_NONBLOCK); // frees the writer if nobody read
    disk.join();
    if (release >= 0) ::close(release);
    EXPECT_FALSE(mainThreadWaited) << "the photo was read on the main thread";
    ASSERT_EQ(strip->FileCount(), 10);
    // Every file, the unreadable one and the FIFO included, ends with a thumbnail.
    for (int i = 0; i < strip->FileCount(); ++i) EXPECT_TRUE(strip->HasThumbnail(i)) << i;
    // The wheel scrolls the row by a column per notch, within the row.
    strip->Wheel(1);
    EXPECT_EQ(strip->FirstColumn(), 1);
    strip->Wheel(100);
    // A large scroll stops at the last first column, e.g. 10 files give 10 - 3 = 7.
    EXPECT_EQ(strip->FirstColumn(), strip->FileCount() - 3);
}

TEST_F(PhotoStripTest, ClosingWhilePhotosAreBeingDecodedIsSafe) {
    AnsiString folder = StationFolder("A", "S1");
    for (int i = 0; i < 12; ++i) Picture(Q(folder), QString("p%1.png").arg(i), Qt::red);
    form->ShowStationPhotos(folder);
    delete app; // the worker may still be decoding
    app = nullptr;
    // Results posted by the worker are delivered after the strip is gone; the test passes if
    // nothing crashes.
    QCoreApplication::processEvents(); // no result reaches the gone strip
    QCoreApplication::sendPostedEvents();
}

// The main window with photos in the strip, grabbed; saved where VELKARO_SCREENSHOT says.
TEST_F(PhotoStripTest, MainWindowShowsThePhotos) {
    AnsiString folder = StationFolder("A", "S1");
    QString dir = Q(folder);
    const QColor colours[] = {QColor(220, 40, 40), QColor(40, 160, 220), QColor(240, 200, 40), QColor(90, 200, 90)};
    QDir().mkpath(dir);
    for (int i = 0; i < 4; ++i) {
        QImage img(640, 480, QImage::Format_RGB32);
        img.fill(colours[i]);
        for (int y = 0; y < 480; y += 40)
            for (int x = 0; x < 640; ++x) img.setPixelColor(x, y, Qt::white);
        ASSERT_TRUE(img.save(dir + QString("/photo%1.jpg").arg(i + 1), "JPG"));
    }
    form->ShowStationPhotos(folder);
    form->OnShow = nullptr; // no station load here
    form->Show();
    strip->WaitForThumbnails();
    QImage shot = form->Widget()->grab().toImage();
    if (const char* out = std::getenv("VELKARO_SCREENSHOT")) shot.save(QString::fromLocal8Bit(out));
    QRect first = strip->TileRect(0);
    QPoint inStrip = strip->Widget()->mapTo(form->Widget(), first.center());
    // The grab is in device pixels, so the logical point is scaled by the device pixel ratio.
    QColor seen = shot.pixelColor(inStrip * shot.devicePixelRatio());
    // The first photo's red is 220, so a red above 150 shows its thumbnail was drawn.
    EXPECT_GT(seen.red(), 150) << "first thumbnail not drawn";
    form->Hide();
}

// Once a modal dialog is up, hands it to `look`, which closes it.
template <class Dialog>
void WhenShown(std::function<void(Dialog*)> look) {
    // The dialogs run their own event loop and block the caller, so a 1 ms timer polls for the
    // modal widget; it stops and deletes itself at the first one, and any other dialog type fails
    // the test and is closed so the test does not hang.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, look] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        poll->deleteLater();
        poll->stop();
        if (auto* d = qobject_cast<Dialog*>(w)) return look(d);
        ADD_FAILURE() << "another dialog is up: " << w->metaObject()->className();
        w->close();
    });
    poll->start(1);
}

// The file dialog of the photo strip and the delete confirmation read in
// Japanese, as the program's own texts do.
TEST(StandardDialogs, ReadInJapanese) {
    StandardDialogTexts texts;
    // Without the translation the texts would not be in Japanese, so the test stops here.
    ASSERT_TRUE(texts.Loaded()) << "Qt's Japanese translation is not installed";
    std::vector<std::string> box;
    WhenShown<QMessageBox>([&box](QMessageBox* m) {
        box = {m->button(QMessageBox::Yes)->text().toStdString(), m->button(QMessageBox::No)->text().toStdString()};
        m->button(QMessageBox::No)->click();
    });
    // Clicking No makes ConfirmYesNo return false.
    EXPECT_FALSE(ConfirmYesNo(SJ("'a.jpg' をごみ箱に移しますか?"), SJ("ファイルの削除")));
    EXPECT_EQ(box, (std::vector<std::string>{"はい(&Y)", "いいえ(&N)"}));

    std::vector<std::string> labels;
    WhenShown<QFileDialog>([&labels](QFileDialog* d) {
        for (auto l : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Accept,
                       QFileDialog::Reject})
            labels.push_back(d->labelText(l).toStdString());
        d->reject();
    });
    TOpenDialog dialog(nullptr);
    dialog.Title = SJ("写真の追加(複数のファイルを選択可)");
    dialog.Filter = SJ("すべてのﾌｧｲﾙ (*.*)|*.*");
    dialog.AllowMultiSelect = true;
    // The look function rejects the dialog, so Execute returns false.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(labels,
              (std::vector<std::string>{"アドレス:", "ファイル名(&N):", "ファイルの種類:", "開く(&O)", "キャンセル"}));
}

} // namespace
