// What a station load stops and resets before it builds the new station:
// sounds, voices, train timers and door overlays; where it points the photo
// strip; the timetable pages at the interchange.
#include "StationFormFixture.h"

#include "ClearPanel.h"
#include "HiTimer.h"
#include "Image.h"
#include "MediaPlayer.h"
#include "Network.h"
#include "OutlookBar.h"
#include "PictureButton.h"
#include "Thumb.h"
#include "VoiceWindow1.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

using fixture::Lines;

// Each test starts on station S of line L in a database with two stations and one train on L. The
// program folder is a temporary directory linked to the sample network's Form, Train and Sound
// folders, so photos can be added there without touching the sample.
class LoaderResetsTest : public StationFormTest {
protected:
    void SetUp() override {
        StationFormTest::SetUp();
        env.UseRecordingSpeech();
        // Both must hold before the loop below, or the links would be made in no folder or point
        // at no folder.
        ASSERT_TRUE(programDir.isValid());
        ASSERT_FALSE(SampleNetworkDir().empty());
        // A program folder of its own (for photos), with the sample network's pictures and sounds.
        for (const char* sub : {"Form", "Train", "Sound"})
            ASSERT_TRUE(QFile::link(QString::fromStdString(SampleNetworkDir() + "/" + sub), programDir.filePath(sub)));
        db.Station({{"ROSEN_J", "線L"}, {"EKI_J", "駅S"}, {"EKI_E", "S"}});
        db.Station({{"ROSEN_J", "線L"}, {"EKI_J", "駅T"}, {"EKI_E", "T"}});
        db.Train({{"ROSEN_J", "線L"}, {"IMAGE", "a1000"}, {"TYPE", "Local"}, {"SOUND", "a1000"}});
        OpenForms();
        // AppDir is set after OpenForms and points at the temporary folder, so the load looks for
        // Picture folders there.
        form->AppDir = AnsiString::FromQString(programDir.path());
        form->NowRosen = AnsiString::FromUtf8("線L");
        form->NowEki = AnsiString::FromUtf8("駅S");
    }
    // Fails when the Button0 handler does not finish or records an error; gtest streams
    // errors.front() only on failure, so it is never read from an empty list.
    void Load() {
        EXPECT_TRUE(RunHandler([this] { form->Button0Click(nullptr); }));
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    QTemporaryDir programDir;
    // Binds to the environment's speech member, which SetUp switches to the recording engine.
    RecordingSpeechEngine& speech = env.speech;
};

// Every player of tracks 1 to 4 is playing before the load; S01 decides whether the load stops any
// of them.
TEST_F(LoaderResetsTest, TheFirstFourPlayersStopOnlyWhileTrainSoundsAreOn) {
    for (bool soundsOn : {true, false}) {
        SCOPED_TRACE(soundsOn ? "sounds on" : "sounds off");
        for (int n = 1; n <= 4; ++n)
            for (TMediaPlayer* p : form->Track(n).Players) {
                p->setFileName(form->AppDir + "/Sound/exp.wav");
                p->Open();
                p->Play();
            }
        form->S01->setChecked(soundsOn);
        // Cleared so that only the Stop calls made by the load are counted.
        sound.calls.clear();
        Load();
        std::vector<int> stopped;
        for (const auto& c : sound.calls)
            if (c.op == RecordingSoundBackend::Op::Stop) stopped.push_back(c.channel);
        // With sounds on there is exactly one Stop per track, in track order, each on the channel
        // of that track's first player.
        if (soundsOn)
            EXPECT_EQ(stopped,
                      (std::vector<int>{form->Track(1).Players[0]->Channel(), form->Track(2).Players[0]->Channel(),
                                        form->Track(3).Players[0]->Channel(), form->Track(4).Players[0]->Channel()}));
        else EXPECT_TRUE(stopped.empty());
        // The second player always keeps playing; the first plays on only with sounds off. For
        // example, soundsOn true and i == 0 expects false.
        for (int n = 1; n <= 4; ++n)
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(sound.IsPlaying(form->Track(n).Players[i]->Channel()), !soundsOn || i == 1)
                    << "track " << n << " player " << i + 1;
    }
}

TEST_F(LoaderResetsTest, TheVoicesAreSelectedAgainOnlyWhileAnnouncementsAreOn) {
    form->Create<TVoiceForm1>();
    for (const char* label : {"L&H TTS3000-1-1041", "TruVoice-2-1033"}) VoiceForm1->ComboBox1->Add(label);
    // List item 1 is the voice the load has to select again.
    VoiceForm1->ComboBox1->setItemIndex(1);
    using Call = RecordingSpeechEngine::Call;
    using Op = RecordingSpeechEngine::Op;

    form->S02->setChecked(true);
    speech.calls.clear();
    Load();
    // One Select of engine 2 on each of controls 1 to 4, in that order, and no other speech call.
    EXPECT_EQ(speech.calls,
              (std::vector<Call>{
                  {1, Op::Select, 2, {}}, {2, Op::Select, 2, {}}, {3, Op::Select, 2, {}}, {4, Op::Select, 2, {}}}));

    form->S02->setChecked(false);
    speech.calls.clear();
    Load();
    EXPECT_TRUE(speech.calls.empty());
}

TEST_F(LoaderResetsTest, TrainTimersAreParkedAt10Ms) {
    for (int n = 1; n <= 4; ++n) {
        TLMDHiTimer* t = form->Track(n).Timer;
        // An interval, tag and enabled state unlike the reset values, so each reset shows.
        t->setInterval(200);
        t->setTag(1);
        t->setEnabled(true);
    }
    Load();
    for (int n = 1; n <= 4; ++n) {
        // After the load each timer runs every 10 ms, is stopped and has tag 0.
        EXPECT_EQ(form->Track(n).Timer->Interval(), 10u) << "track " << n;
        EXPECT_FALSE(form->Track(n).Timer->Enabled()) << "track " << n;
        EXPECT_EQ(form->Track(n).Timer->Tag(), 0) << "track " << n;
    }
}

TEST_F(LoaderResetsTest, DoorOverlaysAreParkedAndWhite) {
    struct Door {
        TClearPanel* panel;
        TImage* surface;
        TLMDHiTimer* timer;
    };
    // Only tracks 2 and 4 have a door panel, drawing surface and timer here.
    const Door doors[] = {{form->Door02, form->iDoor02, form->Door02t}, {form->Door04, form->iDoor04, form->Door04t}};
    for (const Door& d : doors) {
        // Paints the overlay red, moves the panel into view and starts its timer, so the load has
        // something to undo in each.
        d.surface->Canvas()->FillRect(0, 0, 3000, 26, clRed);
        d.panel->setLeft(120);
        d.timer->setEnabled(true);
    }
    Load();
    for (const Door& d : doors) {
        SCOPED_TRACE(d.panel == form->Door02 ? "track 2" : "track 4");
        EXPECT_FALSE(d.timer->Enabled());
        // The panel is moved far off to the left, out of the window.
        EXPECT_EQ(d.panel->Left(), -4000);
        const QImage& bmp = d.surface->Bitmap();
        // Samples the corners and the middle of the 3000 by 26 area; each must be white again.
        for (int x : {0, 17, 1500, 2999})
            for (int y : {0, 25}) EXPECT_EQ(bmp.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    }
}

TEST_F(LoaderResetsTest, PhotoStripShowsTheFolderOfLineThenStation) {
    // Makes the folder and saves a 40 by 30 blue PNG in it, named as given.
    auto photo = [this](const QString& folder, const QString& name) {
        QDir().mkpath(programDir.filePath(folder));
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(programDir.filePath(folder + "/" + name), "PNG"));
    };
    photo(QString::fromUtf8("Picture/線L/駅S"), "here.png");
    // The folder named station then line must not be shown.
    photo(QString::fromUtf8("Picture/駅S/線L"), "swapped.png");
    Load();
    // A single file means the strip reads Picture/<line>/<station> and nothing else.
    ASSERT_EQ(form->IkThumb1->FileCount(), 1);
    EXPECT_EQ(form->IkThumb1->FileName(0).ToUtf8(), "here.png");
}

// At the interchange the special-station rules renumber the tracks; the
// timetable pages are captioned after them.
TEST_F(LoaderResetsTest, InterchangeTimetablePagesNameTheRenumberedTracks) {
    // The test switches to the sample network's database and folder, where the station coded A09
    // is served by lines A and H.
    TQuery::SetDatabasePath(SampleNetworkDir() + "/Velkaro.db");
    form->AppDir = AnsiString::FromUtf8(SampleNetworkDir());
    const std::string station = network::StationByCode("A09").nameJ;
    for (char line : {'A', 'H'}) {
        SCOPED_TRACE(line);
        form->NowRosen = AnsiString::FromUtf8(network::LineByLetter(line).nameJ);
        form->NowEki = AnsiString::FromUtf8(station);
        Load();
        // Tracks 1 to 4 are labelled 2, 1, 4, 3. For example, track 1 shows sign "2" and the page
        // "時刻表(2番線)".
        const char* numbers[4] = {"2", "1", "4", "3"};
        for (int n = 1; n <= 4; ++n) {
            // ASSERT, so a wrong track number stops the check before the page captions are
            // compared.
            ASSERT_EQ(form->Track(n).SignLabels[2]->Caption().ToUtf8(), numbers[n - 1]);
            EXPECT_EQ(form->Track(n).Page->Caption().ToUtf8(), std::string("時刻表(") + numbers[n - 1] + "番線)")
                << "track " << n;
        }
    }
}

} // namespace
