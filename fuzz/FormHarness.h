// The data form and the main window over a fixture database, on virtual time
// with the error dialog recorded: what the targets that drive a station load
// share. Their inputs rewrite the tables, so the database keeps its journal
// in memory and skips the syncs.
#pragma once

#include "FixtureDb.h"
#include "HeadlessApplication.h"
#include "TestEnvironment.h"

#include "DataWindow1.h"
#include "Forms.h"
#include "MainWindow1.h"

namespace fuzz {

struct FormHarness {
    TestEnvironment env;
    fixture::FixtureDb db;
    TApplication app;
    TDataForm1* data = nullptr;
    TMainForm1* form = nullptr;

    FormHarness() {
        db.Exec("PRAGMA journal_mode=MEMORY");
        db.Exec("PRAGMA synchronous=OFF");
    }

    // Creates the forms over the rows written so far; announcements off.
    void OpenForms() {
        db.Use();
        app.CreateForm(data);
        app.CreateForm(form);
        form->S02->setChecked(false);
    }

    // Before each input: only its own error dialog messages are kept.
    void NextInput() { env.errors.clear(); }
};

// The target's harness, made once at start-up with the application object and
// kept for the life of the process.
template <class Harness>
Harness* StartHarness() {
    StartHeadlessApplication();
    return new Harness;
}

} // namespace fuzz
