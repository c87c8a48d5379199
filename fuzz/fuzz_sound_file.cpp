// A sound file from the input: open, play, stop and close it with a media
// player on the SDL back end (SDL_AUDIODRIVER=dummy). A file the back end
// refuses is an answer (EInOutError); a crash is a fault, and so is a file
// left open once the player is closed.
#include "FuzzSupport.h"

#include "AnsiString.h"
#include "AudioDevice.h"
#include "Exception.h"
#include "MediaPlayer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

TMediaPlayer* player = nullptr;
int ends = 0;

int openFiles() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartHeadlessApplication(false);
    player = new TMediaPlayer;
    player->OnNotify = [](TObject*) { ++ends; };
    player->setFileName(AnsiString::FromUtf8(fuzz::ScratchDir() + "/sound.wav"));
    // The device's own files are open before the first input (it opens off the main thread).
    while (AudioDevice::Open() == AudioDevice::Status::Opening)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::ScratchDir() + "/sound.wav";
    {
        QFile f(QString::fromStdString(path));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fuzz::Fail("cannot write the sound file");
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    // A time of its own for each input, so that the player loads it afresh even
    // when it has the size of the last one and was written in the same tick.
    static const std::filesystem::file_time_type first = std::filesystem::last_write_time(path);
    static std::int64_t inputs = 0;
    std::filesystem::last_write_time(path, first + std::chrono::seconds(++inputs));
    const int filesBefore = openFiles();
    try {
        player->Open();
    } catch (const EInOutError&) {
        fuzz::Check(!player->IsOpen(), "a refused file left the player open");
        fuzz::Check(openFiles() == filesBefore, "a refused sound file was left open");
        return 0;
    }
    try {
        player->Play();
    } catch (const EInOutError&) {}
    player->Stop();
    player->Close();
    QCoreApplication::processEvents();
    fuzz::Check(openFiles() == filesBefore, "a closed sound file was left open");
    return 0;
}
