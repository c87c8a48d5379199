// A sound back end for tests: plays nothing, records every call in order and
// lets the test end a sound as the device would.
//
//   RecordingSoundBackend fake;
//   InstallSoundBackend(&fake);          // before the players open files
//   ... fake.calls == {{Open, 0, ".../Sound/exp.wav"}, {Play, 0, ...}}
//   fake.Finish(0);                      // end report, delivered by the event loop
//   InstallSoundBackend(nullptr);
#pragma once

#include "AudioDevice.h"
#include "SoundBackend.h"

#include <set>
#include <string>
#include <vector>

class RecordingSoundBackend : public SoundBackend {
public:
    enum class Op { Open, Play, Stop, Close };
    struct Call {
        Op op;
        int channel;
        std::string path; // the file the channel holds (after '\' -> '/')
        bool operator==(const Call&) const = default;
    };

    std::vector<Call> calls;
    // Open fails with EInOutError for these paths, and, with checkFiles, for
    // every path that is no readable file on disk.
    std::set<std::string> missing;
    bool checkFiles = false;

    void Open(int channel, const std::string& utf8Path) override;
    void Play(int channel) override;
    void Stop(int channel) override;
    void Close(int channel) override;

    // Ends the sound playing on the channel (if any) with an end report.
    void Finish(int channel);
    bool IsPlaying(int channel) const { return slots_[channel].playing; }
    // The file the channel holds, empty when closed.
    const std::string& Loaded(int channel) const { return slots_[channel].path; }

private:
    struct Slot {
        std::string path;
        bool playing = false;
    };
    Slot slots_[AudioDevice::kPlayerChannels];
};
