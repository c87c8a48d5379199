// The data form and the main window on a fixture database, on virtual time
// with a recording error dialog; announcements off (no voice window).
#pragma once

#include "FixtureDb.h"
#include "SchedulerFixture.h"

#include "DataWindow1.h"
#include "Forms.h"
#include "MainWindow1.h"
#include "SoundRecording.h"

#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

// The sample network (database, pictures, sounds, tiles), generated once per
// test run by the network tool; the folder serves as program folder.
inline const std::string& SampleNetworkDir() {
    static QTemporaryDir dir;
    static bool made = [] {
        QProcess tool;
        tool.start(QStringLiteral(VELKARO_BIN_DIR "/../tools/make_network"), {dir.path(), dir.path() + "/Velkaro.db"});
        return tool.waitForFinished(120000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }();
    static const std::string path = made ? dir.path().toStdString() : std::string();
    return path;
}

class StationFormTest : public VirtualTimeTest {
protected:
    void SetUp() override {
        VirtualTimeTest::SetUp();
        LocalTime::SetFake(12, 0, 0);
        InstallSoundBackend(&sound);
    }
    void TearDown() override {
        app.reset();
        InstallSoundBackend(nullptr);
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

    RecordingSoundBackend sound;
    fixture::FixtureDb db;
    std::unique_ptr<TApplication> app;
    TDataForm1* data = nullptr;
    TMainForm1* form = nullptr;
};
