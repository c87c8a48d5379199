// A termination signal ends the program the way closing its main window does.
#include "TestEnvironment.h"

#include "AudioDevice.h"
#include "DataWindow1.h"
#include "IniFile.h"
#include "MainWindow1.h"
#include "Query.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Runs in a child process, as a signal the program failed to handle would end
// the whole run: builds the program's main window over a settings file, runs
// the message loop, opens the sound device once the loop runs (as a first
// sound does) and sends itself sig. Exits 0 when the loop ended and the close
// handler wrote the settings; gives up after 20 s.
[[noreturn]] void runUntilSignal(int sig) {
    int code = 0;
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("Velkaro.ini"));
        if (!f.open(QIODevice::WriteOnly)) std::_Exit(3);
        f.write("[SET]\r\nS01=0\r\nLANGUAGE_E=1\r\n");
        f.close();
        for (const char* sub : {"Form", "Train", "Sound"})
            QFile::link(QStringLiteral(VELKARO_BIN_DIR "/") + sub, dir.filePath(sub));

        TestEnvironment env(TestEnvironment::Time::Real);
        env.UseRecordingSpeech();
        env.onError = [&env] { std::fprintf(stderr, "error dialog: %s\n", env.errors.back().c_str()); };
        TQuery::SetDatabasePath(VELKARO_BIN_DIR "/Velkaro.db");
        TApplication app;
        app.CreateForm(MainForm1);
        app.CreateForm(DataForm1);
        MainForm1->AppDir = AnsiString::FromQString(dir.path());

        QTimer::singleShot(100, [sig] {
            // The device opens off the main thread: the signal comes once it is open.
            (void)QTest::qWaitFor([] { return AudioDevice::Open() != AudioDevice::Status::Opening; }, 10000);
            if (AudioDevice::Open() != AudioDevice::Status::Open) {
                std::fprintf(stderr, "no sound device\n");
                std::_Exit(5);
            }
            ::kill(::getpid(), sig);
        });
        QTimer::singleShot(20000, [] {
            std::fprintf(stderr, "still running 20 s after the signal\n");
            std::_Exit(4);
        });
        app.Run();

        TIniFile ini(AnsiString::FromQString(dir.filePath("Velkaro.ini")));
        const std::pair<const char*, const char*> expected[] = {
            {"NOW_ROSEN", ""}, {"NOW_EKI", ""}, {"S01", "0"}, {"S02", "1"}, {"LANGUAGE_J", "1"}, {"LANGUAGE_E", "1"}};
        for (auto [key, value] : expected) {
            std::string got = ini.ReadString("SET", key, "<none>").ToUtf8();
            if (got != value) {
                std::fprintf(stderr, "%s=%s, expected %s\n", key, got.c_str(), value);
                code = 6;
            }
        }
    }
    // Leaving without the exit handlers keeps the leak checker off the fonts the system keeps.
    std::_Exit(code);
}

TEST(TerminationSignalsDeathTest, EachSignalClosesTheMainWindowAndWritesTheSettings) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        EXPECT_EXIT(runUntilSignal(sig), ::testing::ExitedWithCode(0), "") << strsignal(sig);
}

} // namespace
