// The data form and the main window on a fixture database, on virtual time
// with a recording error dialog; announcements off (no voice window).
#pragma once

#include "FixtureDb.h"
#include "SampleNetworkDir.h"
#include "SchedulerFixture.h"

#include "DataWindow1.h"
#include "Forms.h"
#include "MainWindow1.h"

#include <QFile>

#include <memory>
#include <string>
#include <vector>

class StationFormTest : public VirtualTimeTest {
protected:
    void SetUp() override {
        VirtualTimeTest::SetUp();
        LocalTime::SetFake(12, 0, 0);
        env.UseRecordingSound();
    }
    void TearDown() override {
        app.reset();
        VirtualTimeTest::TearDown();
    }

    // Creates the forms once the fixture rows are in.
    void OpenForms() {
        db.Use();
        app = std::make_unique<TApplication>();
        app->CreateForm(data);
        app->CreateForm(form);
        form->S02->setChecked(false);
        form->AppDir = AnsiString::FromUtf8(SampleNetworkDir());
    }

    // Query0 := the station rows of one line (UTF-8 name), on its first row.
    void StandOnLine(const std::string& line) {
        data->Query0->Run("SELECT * FROM Station WHERE ROSEN_J = ? ORDER BY rowid", {AnsiString::FromUtf8(line)});
    }

    static std::vector<std::string> Utf8(const TStringList& list) {
        std::vector<std::string> out;
        for (const auto& l : list.Lines()) out.push_back(l.ToUtf8());
        return out;
    }

    RecordingSoundBackend& sound = env.sound;
    fixture::FixtureDb db;
    std::unique_ptr<TApplication> app;
    TDataForm1* data = nullptr;
    TMainForm1* form = nullptr;
};
