// Speech already converted for the device, kept per voice, text and output
// format, so that an announcement spoken again is neither synthesised nor
// converted again. Kept within the program's one cache budget. Main thread
// only.
#pragma once

#include "AudioDevice.h"
#include "BoundedCache.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SpeechCache {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    // The speech kept for the text; null when none is.
    Bytes Find(const std::string& voice, const std::wstring& text, const AudioDevice::Format& format);
    // Keeps the speech made for the text and hands it back. Empty speech is
    // handed back but not kept.
    Bytes Keep(const std::string& voice, const std::wstring& text, const AudioDevice::Format& format,
               std::vector<std::uint8_t> speech);

private:
    BoundedCache<std::string, Bytes> kept_;
};
