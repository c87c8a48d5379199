/*
 * Gives each TMediaPlayer a mixer channel from a fixed table and routes end-of-sound reports back
 * to it on the main thread. owners maps a channel to its player and is touched on the main thread;
 * serials holds a number per creation that the audio thread reads atomically. A report captures
 * the serial, and the posted task fires OnNotify only if the same player still holds the channel,
 * so a new player on a reused channel never gets the old player's report.
 */
#include "MediaPlayer.h"
#include "AudioDevice.h"
#include "BackEndThreads.h"
#include "ErrorDialog.h"
#include "Exception.h"
#include "Paths.h"
#include "SoundBackend.h"

#include <atomic>
#include <cstdint>

namespace {

// Owner of each player channel (main thread), and its serial, which the audio
// thread reads so that a late report of a destroyed player finds no match.
TMediaPlayer* owners[AudioDevice::kPlayerChannels] = {};
std::atomic<std::uint64_t> serials[AudioDevice::kPlayerChannels];
// Starts at 1 because a serial of 0 marks a free channel.
std::uint64_t nextSerial = 1;

} // namespace

void ReportSoundEnd(int channel) {
    if (channel < 0 || channel >= AudioDevice::kPlayerChannels) return;
    std::uint64_t serial = serials[channel].load();
    // No player holds the channel, so the report is dropped.
    if (serial == 0) return;
    BackEndThreads::PostToMain([channel, serial] {
        TMediaPlayer* player = owners[channel];
        // Checked again here, since the player may be destroyed or replaced between the post and
        // this run.
        if (!player || serials[channel].load() != serial) return;
        RunHandler([player] { Fire(player->OnNotify, player); });
    });
}

TMediaPlayer::TMediaPlayer(TComponent* owner) : TComponent(owner) {
    BackEndThreads::Ready(); // for the end reports
    for (int c = 0; c < AudioDevice::kPlayerChannels; ++c) {
        if (!owners[c]) {
            channel_ = c;
            owners[c] = this;
            // Example: a destroyed player on channel 0 had serial 3, the new one gets 4, and a
            // late report carrying 3 is dropped.
            serials[c].store(nextSerial++);
            return;
        }
    }
    throw Exception(AnsiString::FromUtf8("メディアプレーヤーのチャンネルが足りません"));
}

TMediaPlayer::~TMediaPlayer() {
    Close();
    owners[channel_] = nullptr;
    serials[channel_].store(0);
}

void TMediaPlayer::requireOpen() const {
    if (!open_) throw Exception(AnsiString::FromUtf8("ファイルが開かれていません"));
}

void TMediaPlayer::Open() {
    Close();
    SoundBackend& backend = CurrentSoundBackend();
    backend.Open(channel_, LocalPath(fileName_));
    // Set only after the back end opened the file, so a throwing Open leaves the player closed.
    backend_ = &backend;
    open_ = true;
}

void TMediaPlayer::Play() {
    requireOpen();
    backend_->Play(channel_);
}

void TMediaPlayer::Stop() {
    requireOpen();
    backend_->Stop(channel_);
}

void TMediaPlayer::Close() {
    if (!open_) return;
    // Cleared before the back end call so that a failing Close still leaves the player closed; its
    // error is swallowed.
    open_ = false;
    try {
        backend_->Close(channel_);
    } catch (...) {}
    backend_ = nullptr;
}
