// The recording sound back end of the tests stands in for the sound device as
// the players expect it.
#include "ErrorDialog.h"
#include "Exception.h"
#include "MediaPlayer.h"
#include "SoundBackend.h"
#include "SoundRecording.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Check that the fake records every open, including one that fails, stores paths with forward
// slashes, and queues end reports until the event loop runs.
TEST(RecordingSoundBackend, RecordsCallsAndDeliversEndReportsThroughTheHandlerRunner) {
    RecordingSoundBackend fake;
    // Marking this path missing makes Open throw EInOutError.
    fake.missing.insert("/app/Sound/exp.wav");
    SoundBackend* previous = InstallSoundBackend(&fake);
    std::vector<AnsiString> dialogs;
    SetErrorDialogHook([&](const AnsiString& m) { dialogs.push_back(m); });
    {
        TMediaPlayer p;
        int reports = 0;
        p.OnNotify = [&](TObject*) {
            ++reports;
            throw Exception("handler failed");
        };
        p.setFileName("/app\\Sound\\exp.wav");
        EXPECT_THROW(p.Open(), EInOutError);
        p.setFileName("/app\\Sound\\open1.wav");
        p.Open();
        p.Play();
        // Finish only queues the end report; OnNotify runs during processEvents, and its exception
        // goes to the error dialog hook.
        fake.Finish(p.Channel());
        EXPECT_EQ(reports, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(reports, 1);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0], "handler failed");

        using Op = RecordingSoundBackend::Op;
        int c = p.Channel();
        std::vector<RecordingSoundBackend::Call> expected = {
            {Op::Open, c, "/app/Sound/exp.wav"},
            {Op::Open, c, "/app/Sound/open1.wav"},
            {Op::Play, c, "/app/Sound/open1.wav"},
        };
        // The failed open is recorded too, on the same channel as the one that played.
        EXPECT_EQ(fake.calls, expected);
    }
    SetErrorDialogHook({});
    // Restores the earlier back end, or passes nullptr if the fake was already the one installed.
    InstallSoundBackend(previous == &fake ? nullptr : previous);
}

} // namespace
