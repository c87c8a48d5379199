// A whole service day at stations of the sample network, on virtual time,
// with recording sound and speech. Used by a test and by a benchmark.
//
//   ServiceDay day;                        // the sample network of the build
//   day.Open("暁線", "銀河広場", 4, 50);    // loads the station at 04:50:00
//   day.Run(3600 * 1000);                  // one hour of the station
//   day.Load("渚線", "時計塔");             // another station on the way
//   day.errors                              // every message of the error dialog
#pragma once

#include "SampleNetworkDir.h"
#include "TestEnvironment.h"

#include "DataWindow1.h"
#include "ErrorDialog.h"
#include "Forms.h"
#include "LocalTime.h"
#include "MainWindow1.h"
#include "Query.h"
#include "Random.h"
#include "Scheduler.h"
#include "TableColumns.h"

#include <QCoreApplication>
#include <QFile>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class ServiceDay {
public:
    // Reads the sample network of the build's program folder (written by the
    // test fixture sample_network or scripts/make-network) through a folder of
    // its own: no settings or photos of a user's run, nothing written there.
    ServiceDay() : programDir(SampleNetworkDir()), dbPath(programDir + "/Velkaro.db") {
        if (programDir.empty())
            throw std::runtime_error(
                "no sample network: " VELKARO_BIN_DIR
                "/Velkaro.db is missing (ctest -R sample_network or scripts/make-network writes it)");
    }

    ~ServiceDay() { app_.reset(); }

    // The station with the most timetable text (stops and passing trains), as "line|station" in UTF-8.
    std::pair<std::string, std::string> BusiestStation() const {
        // The timetable texts: ZIKOKU1..4 and P_ZIKOKU1..4.
        std::string length;
        for (const auto& c : network::kStationColumns)
            if (c.name.find("ZIKOKU") != std::string_view::npos)
                length += (length.empty() ? "length(" : "+length(") + std::string(c.name) + ")";
        const std::string sql = "SELECT ROSEN_J, EKI_J FROM Station ORDER BY " + length + " DESC, rowid LIMIT 1";
        sqlite3* db = nullptr;
        sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        std::pair<std::string, std::string> out;
        if (sqlite3_step(st) == SQLITE_ROW)
            out = {reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                   reinterpret_cast<const char*>(sqlite3_column_text(st, 1))};
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }

    // Creates the main window on virtual time at h:m:00 and shows it with the
    // station saved as the last one (the first load).
    void Open(const std::string& lineUtf8, const std::string& stationUtf8, int h, int m) {
        LocalTime::SetFake(h, m, 0);
        Random::SetSeed(1);
        if (!realSound) env.UseRecordingSound();
        env.UseRecordingSpeech();
        TQuery::SetDatabasePath(dbPath);
        app_ = std::make_unique<TApplication>();
        app_->CreateForm(form);
        app_->CreateForm(data);
        form->AppDir = AnsiString::FromUtf8(programDir);
        form->NowRosen = AnsiString::FromUtf8(lineUtf8);
        form->NowEki = AnsiString::FromUtf8(stationUtf8);
        RunHandler([this] { form->FormShow(form); });
    }

    // Loads another station, as the station menu does.
    void Load(const std::string& lineUtf8, const std::string& stationUtf8) {
        form->NowRosen = AnsiString::FromUtf8(lineUtf8);
        form->NowEki = AnsiString::FromUtf8(stationUtf8);
        RunHandler([this] { form->Button0Click(form); });
    }

    // Runs the station for ms of virtual time, handing sound end reports over every second.
    void Run(int64_t ms) {
        for (int64_t t = 0; t < ms; t += 1000) {
            Scheduler::Advance(std::min<int64_t>(1000, ms - t));
            QCoreApplication::processEvents();
            sound.calls.clear();
            speech.calls.clear();
        }
    }

    TestEnvironment env; // virtual time from construction on
    std::string programDir, dbPath;
    // Set before Open: the players use the SDL back end instead of the recording one.
    bool realSound = false;
    RecordingSoundBackend& sound = env.sound;
    RecordingSpeechEngine& speech = env.speech;
    std::vector<std::string>& errors = env.errors;
    TMainForm1* form = nullptr;
    TDataForm1* data = nullptr;

private:
    std::unique_ptr<TApplication> app_;
};
