// The back ends' threads when the application is about to quit: the speech
// not yet synthesised is dropped, the text under way is waited for, the
// sound device closes, and nothing they did reaches the main thread after.
#include "MediaPlayerFixture.h"

#include "DirectSS.h"
#include "MediaPlayer.h"
#include "SpeechOutput.h"
#include "WorkerQueue.h"
#include "WorkerResults.h"

#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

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

    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec(); // the message loop ends at once, as the program's does

    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the device is still open";
    EXPECT_TRUE(WorkerQueue::WaitAllIdle()) << "a worker still ran after the quit";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(spoken, 0) << "speech arrived after the quit";
    EXPECT_EQ(ends, 0) << "an end report arrived after the quit";
}

} // namespace
