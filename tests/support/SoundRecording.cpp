/*
 * Open, Play, Stop and Close each append a Call holding the channel's file, then update that
 * channel's Slot. Open resets the slot first, so a failed Open leaves the channel closed with an
 * empty path. Finish sends the end report only while the channel plays and clears the flag before
 * reporting, so Stop followed by Finish reports once.
 */
#include "SoundRecording.h"
#include "Exception.h"

#include <QFileInfo>
#include <QString>

void RecordingSoundBackend::Open(int channel, const std::string& utf8Path) {
    slots_[channel] = Slot{};
    calls.push_back({Op::Open, channel, utf8Path});
    bool absent = missing.count(utf8Path) > 0;
    if (checkFiles) {
        QFileInfo info(QString::fromStdString(utf8Path));
        // The disk check only adds failures: a path listed in missing fails even when the file
        // exists.
        absent = absent || !info.isFile() || !info.isReadable();
    }
    if (absent) throw EInOutError(AnsiString::FromUtf8("サウンドファイルを開けません: " + utf8Path));
    slots_[channel].path = utf8Path;
}

void RecordingSoundBackend::Play(int channel) {
    calls.push_back({Op::Play, channel, slots_[channel].path});
    slots_[channel].playing = true;
}

void RecordingSoundBackend::Stop(int channel) {
    calls.push_back({Op::Stop, channel, slots_[channel].path});
    Finish(channel);
}

void RecordingSoundBackend::Close(int channel) {
    calls.push_back({Op::Close, channel, slots_[channel].path});
    slots_[channel] = Slot{};
}

void RecordingSoundBackend::Finish(int channel) {
    if (!slots_[channel].playing) return;
    slots_[channel].playing = false;
    ReportSoundEnd(channel);
}
