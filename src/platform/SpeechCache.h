// Speech already converted for the device, kept per voice, text and output
// format, so that an announcement spoken again is neither synthesised nor
// converted again. Bounded in bytes and texts; the least recently used go
// first. Any thread.
#pragma once

#include "AudioDevice.h"
#include "BoundedCache.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class SpeechCache {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    SpeechCache(std::size_t maxBytes, std::size_t maxTexts);

    // The speech of the text: the kept one, else make(). Empty speech is
    // handed out but not kept; what make() throws goes to the caller.
    Bytes Get(const std::string& voice, const std::wstring& text, const AudioDevice::Format& format,
              const std::function<std::vector<std::uint8_t>()>& make);
    // Lets go of every kept speech.
    void Clear();

private:
    std::mutex mutex_;
    BoundedCache<std::string, Bytes> kept_;
};
