// A main window on virtual time with a small station: one train type per
// track (pictures, door frames and sounds in a temporary program folder),
// recording sound and speech, and a recording error dialog.
#pragma once

#include "FixtureDb.h"
#include "SchedulerFixture.h"

#include "ClearPanel.h"
#include "Clock.h"
#include "DataWindow1.h"
#include "Forms.h"
#include "HiTimer.h"
#include "MainWindow1.h"
#include "MediaPlayer.h"
#include "PictureButton.h"
#include "Query.h"
#include "Random.h"
#include "SoundRecording.h"
#include "SpeechRecording.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace running_fixture {

// The colour of door frame i: distinct, never white.
inline QRgb DoorColour(int i) { return qRgb(10 + i * 20, 40, 200 - i * 10); }

inline void WriteBmp(const QString& path, const QImage& img) {
    ASSERT_TRUE(img.save(path, "BMP")) << path.toStdString();
}

inline void WriteTrainArt(const QString& appDir, const QString& stem, int width) {
    QImage train(width, 58, QImage::Format_RGB32);
    train.fill(qRgb(255, 0, 255));
    for (int y = 10; y < 58; ++y)
        for (int x = 2; x < width - 2; ++x) train.setPixel(x, y, qRgb(0, 120, 60));
    WriteBmp(appDir + "/Train/" + stem + ".dat", train);
    for (int i = 0; i <= 10; ++i) {
        QImage door(18, 26, QImage::Format_RGB32);
        door.fill(DoorColour(i));
        WriteBmp(appDir + "/Train/Door/" + stem + "_" + QString::number(i) + ".dat", door);
    }
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

} // namespace running_fixture

// The station: track n serves line "L<n>" with train types from the Train
// table; trains of tracks 1 and 2 run leftwards, of tracks 3 and 4 rightwards.
class RunningTest : public VirtualTimeTest {
protected:
    static constexpr int kHome1Width = 900;
    static constexpr int kHome2Width = 760;
    static constexpr int kPanelWidth = 1200;

    void SetUp() override {
        VirtualTimeTest::SetUp();
        using namespace running_fixture;
        appDir = QString::fromStdString(db.Dir());
        QDir(appDir).mkpath("Train/Door");
        QDir(appDir).mkpath("Sound");
        // Train types: stem, width, door offsets.
        WriteTrainArt(appDir, "T1", 400);
        WriteTrainArt(appDir, "T2", 360);
        WriteTrainArt(appDir, "T3", 420);
        WriteTrainArt(appDir, "T4", 300);
        for (const char* name : {"exp", "open1", "open2", "open3", "open4", "close1", "close2", "close3", "close4",
                                 "S1_s", "S1_r", "S2_s", "S2_r", "S3_s", "S3_r", "S4_s", "S4_r"})
            WriteFile(appDir + "/Sound/" + name + ".wav", "RIFF....WAVE");

        db.Station({{"ROSEN_J", "L"}, {"ROSEN_E", "L Line"}, {"EKI_J", "S"}, {"EKI_E", "S"}});
        db.Station({{"ROSEN_J", "L"}, {"ROSEN_E", "L Line"}, {"EKI_J", "E"}, {"EKI_E", "E"}, {"END", "X"}});
        // Train types: line, picture, kind, sound, door offsets.
        using Fields = std::array<std::string, network::kTrainColumns.size()>;
        for (const Fields& t : std::initializer_list<Fields>{{"L1", "T1", "Local", "S1", ""},
                                                             {"L2", "T2", "Rapid", "S2", "20,100 ,200"},
                                                             {"L3", "T3", "Local", "S3", ""},
                                                             {"L4", "T4", "Express", "S4", "10, 150"},
                                                             {"BAD", "T2", "Bad", "S2", "20,x1,200"},
                                                             {"NOPIC", "none", "Bad", "S2", "20"},
                                                             {"ESCAPE", "../T2", "Bad", "../S2", "20"}})
            db.Train(fixture::RowOf(network::kTrainColumns, t));

        env.UseRecordingSound();
        sound.checkFiles = true;
        env.UseRecordingSpeech();
        Random::SetSeed(1);
        LocalTime::SetFake(9, 58, 30);
        db.Use();
        app = std::make_unique<TApplication>();
        app->CreateForm(form);
        app->CreateForm(data);
        form->AppDir = AnsiString::FromUtf8(appDir.toStdString());
        form->S02->setChecked(false); // the announcements have tests of their own
        data->Query0->Run("SELECT * FROM Station ORDER BY rowid");
        for (int n = 1; n <= 4; ++n) UseTrainTypes(n, "L" + std::to_string(n));
        // The layout a load would make.
        form->Panel03->setWidth(kPanelWidth);
        form->Home01->setWidth(kHome1Width);
        form->Home02->setWidth(kHome2Width);
        form->RunsRight1 = form->RunsRight2 = false;
        form->RunsRight3 = form->RunsRight4 = true;
        for (int n = 1; n <= 4; ++n) {
            *form->Track(n).NoPassing = true;
            form->Track(n).Train->setLeft(-4000);
        }
        sound.calls.clear();
    }

    void TearDown() override {
        app.reset();
        VirtualTimeTest::TearDown();
    }

    void UseTrainTypes(int n, const std::string& line) {
        data->TrainQueryOf(n)->Run("SELECT * FROM Train WHERE ROSEN_J = ? ORDER BY rowid", {AnsiString(line)});
    }
    // Stop list lines as the schedule builder writes them: "HH:MM HH:MM text".
    void SetStops(int n, const std::vector<std::string>& lines) {
        data->StopScheduleOf(n)->Clear();
        for (const auto& l : lines) data->StopScheduleOf(n)->Add(AnsiString(l));
    }
    void SetPassing(int n, const std::vector<std::string>& lines) {
        data->PassScheduleOf(n)->Clear();
        for (const auto& l : lines) data->PassScheduleOf(n)->Add(AnsiString(l));
    }
    void Tick(unsigned short h, unsigned short m, unsigned short s) { form->Clock1ClockTime(form->Clock1, h, m, s); }

    int Offset(int n) { return form->Track(n).Train->Left() - StopLeftOf(n); }
    int StopLeftOf(int n) {
        int home = n <= 2 ? kHome1Width : kHome2Width;
        return (home - form->Track(n).Train->Width()) / 2 + 50;
    }
    // Advances 1 ms at a time until the track's motion timer is off; returns the time taken.
    int64_t RunUntilStopped(int n, int64_t limit = 60000) {
        int64_t t = 0;
        while (form->Track(n).Timer->Enabled() && t < limit) {
            Scheduler::Advance(1);
            ++t;
        }
        return t;
    }
    // Runs the clock for ms in steps of 50 ms, handing the end reports of
    // sounds (queued events) to their players after each step.
    void Run(int64_t ms) {
        for (int64_t t = 0; t < ms; t += 50) {
            Scheduler::Advance(std::min<int64_t>(50, ms - t));
            QCoreApplication::processEvents();
        }
    }
    // MediaPlayer1..MediaPlayer8: 1..4 are the tracks' first players, 5..8 their second.
    TMediaPlayer* Player(int k) { return form->Track((k - 1) % 4 + 1).Players[(k - 1) / 4]; }
    int Channel(int player) { return Player(player)->Channel(); }
    // The sound files opened on a player, by name.
    std::vector<std::string> OpenedOn(int player) {
        std::vector<std::string> out;
        for (const auto& c : sound.calls)
            if (c.op == RecordingSoundBackend::Op::Open && c.channel == Channel(player))
                out.push_back(QFileInfo(QString::fromStdString(c.path)).fileName().toStdString());
        return out;
    }
    std::string SoundPath(const char* name) { return (appDir + "/Sound/" + name).toStdString(); }

    fixture::FixtureDb db; // its folder is the program folder
    QString appDir;
    RecordingSoundBackend& sound = env.sound;
    RecordingSpeechEngine& speech = env.speech;
    std::unique_ptr<TApplication> app;
    TMainForm1* form = nullptr;
    TDataForm1* data = nullptr;
};
