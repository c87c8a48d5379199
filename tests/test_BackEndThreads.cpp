// The back ends' threads when the application is about to quit: the speech
// not yet synthesised is dropped, the text under way is waited for, the
// sound device closes, and nothing they did reaches the main thread after.
#include "MediaPlayerFixture.h"

#include "BackEndThreads.h"
#include "DirectSS.h"
#include "MediaPlayer.h"
#include "SpeechOutput.h"
#include "WorkerQueue.h"
#include "WorkerResults.h"

#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <future>
#include <unistd.h>

namespace {

TEST_F(MediaPlayerTest, AtQuitTheWorkersStopAndTheDeviceClosesWithNothingArrivingAfter) {
    writeWav(dir.filePath("minute.wav"), 60000);
    TMediaPlayer player;
    int ends = 0;
    player.OnNotify = [&](TObject*) { ++ends; };
    player.setFileName(programPath("minute.wav"));
    player.Open();
    player.Play();
    WaitForWorkers();
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    int spoken = 0;
    SpeechOutput::SetObserver([&](int, SpeechOutput::Event, double) { ++spoken; });
    TDirectSS voice;
    for (const wchar_t* text : {L"まもなく、電車がまいります。", L"ドアが閉まります。", L"ご注意ください。"})
        voice.Speak(text);

    // The first text may be made and start before the loop ends (the reader
    // is quick once loaded); what counts is what comes after the quit.
    int spokenAtQuit = -1;
    QObject::connect(
        QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(),
        [&] { spokenAtQuit = spoken; }, Qt::SingleShotConnection);
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec(); // the message loop ends at once, as the program's does

    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the device is still open";
    EXPECT_TRUE(WorkerQueue::WaitAllIdle()) << "a worker still ran after the quit";
    QCoreApplication::sendPostedEvents();
    EXPECT_LE(spokenAtQuit, 1) << "one text plays at a time";
    EXPECT_EQ(spoken, spokenAtQuit) << "speech arrived after the quit";
    EXPECT_EQ(ends, 0) << "an end report arrived after the quit";
}

// A worker stuck in a call that never returns (the sound library waiting
// for a bus that does not answer) does not keep the program from ending.
TEST(BackEndThreadsDeathTest, AWorkerStuckAtTheQuitDoesNotKeepTheProgramAlive) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ASSERT_TRUE(BackEndThreads::Ready());
            static WorkerQueue stuck;
            std::promise<void> started;
            stuck.Post([&started] {
                started.set_value();
                for (;;) pause();
            });
            started.get_future().wait();
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
            std::_Exit(3); // not reached: the quit ends the program
        },
        ::testing::ExitedWithCode(0), "did not finish within 5 s");
}

} // namespace
