// The main window over a fixture database, with a program folder holding
// platform tiles of distinct colours, for the station view tests.
#pragma once

#include "ClearPanel.h"
#include "DataWindow1.h"
#include "ErrorDialog.h"
#include "FixtureDb.h"
#include "Image.h"
#include "LocalTime.h"
#include "MainWindow1.h"
#include "MapWindow1.h"
#include "Random.h"
#include "Scheduler.h"
#include "TestEnvironment.h"
#include "TrackView.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ViewTest : public ::testing::Test {
protected:
    // Tile i is filled with TileColor(i), except a magenta band at its bottom row.
    static QRgb TileColor(int i) { return qRgb(10 + 20 * i, 200 - 15 * i, 7 * i); }

    void SetUp() override {
        LocalTime::SetFake(10, 0, 0);
        env.UseRecordingSpeech();
        env.UseRecordingSound();
    }
    void TearDown() override { app.reset(); }

    void WriteTiles(int count = 11) {
        QDir(QString::fromStdString(db.Dir())).mkpath("Form");
        for (int i = 0; i < count; ++i) {
            QImage img(150, 69, QImage::Format_RGB32);
            img.fill(TileColor(i));
            for (int x = 0; x < 150; ++x) img.setPixel(x, 68, qRgb(255, 0, 255));
            img.save(
                QString::fromStdString(db.Dir() + "/Form/Tile" + (i < 10 ? "0" : "") + std::to_string(i) + ".png"));
        }
    }

    // Builds the forms in the entry's order (the route map only when asked).
    void Start(bool withMap = false) {
        db.Use();
        app = std::make_unique<TApplication>();
        app->CreateForm(MainForm1);
        app->CreateForm(DataForm1);
        f = MainForm1;
        f->AppDir = AnsiString::FromUtf8(db.Dir());
        BindTimetableMemos(*f);
        if (withMap) app->CreateForm(MapForm1);
        DataForm1->Query0->Run("SELECT * FROM Station ORDER BY rowid");
        f->Button0->OnClick = [this](TObject* s) { loads.push_back({f->NowRosen.ToUtf8(), f->NowEki.ToUtf8(), s}); };
    }
    // Makes row i (0-based) of the station rows current.
    void Row(int i) {
        DataForm1->Query0->First();
        DataForm1->Query0->MoveBy(i);
    }
    // The tile image drawn at place k of a platform surface, -1 when none matches.
    int TileAt(TImage* surface, int k) const {
        QRgb c = surface->Bitmap().pixel(k * 150 + 75, 30) & 0xFFFFFF;
        for (int i = 0; i < 11; ++i)
            if ((TileColor(i) & 0xFFFFFF) == c) return i;
        return -1;
    }

    struct Load {
        std::string rosen, eki;
        TObject* sender;
    };

    TestEnvironment env;
    fixture::FixtureDb db;
    RecordingSpeechEngine& speech = env.speech;
    RecordingSoundBackend& sound = env.sound;
    std::vector<std::string>& errors = env.errors;
    std::vector<Load> loads;
    std::unique_ptr<TApplication> app;
    TMainForm1* f = nullptr;
};

#include "MultiColComboBox.h"

// The station sign and the transfer list belong to the loader's part; tests
// that run without it get plain stand-ins.
inline void EnsureStationSign(TMainForm1& f) {
    for (TLabel** l : {&f.Info00_03, &f.Info00_04, &f.Info00_05, &f.Info00_06})
        if (!*l) *l = f.Create<TLabel>(f.GradBox6);
    if (!f.MultiColComboBox1) f.MultiColComboBox1 = f.Create<TMultiColComboBox>(f.GradBox6);
}
