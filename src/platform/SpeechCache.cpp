#include "SpeechCache.h"

#include <QString>

namespace {

// Voice, format and text, each field ended by a byte no voice name or number holds.
std::string keyOf(const std::string& voice, const std::wstring& text, const AudioDevice::Format& f) {
    std::string key = voice;
    key += '\n';
    key += std::to_string(f.frequency) + ',' + std::to_string(f.format) + ',' + std::to_string(f.channels);
    key += '\n';
    key += QString::fromStdWString(text).toStdString();
    return key;
}

} // namespace

SpeechCache::SpeechCache(std::size_t maxBytes, std::size_t maxTexts) : kept_(maxBytes, maxTexts) {}

SpeechCache::Bytes SpeechCache::Get(const std::string& voice, const std::wstring& text,
                                    const AudioDevice::Format& format,
                                    const std::function<std::vector<std::uint8_t>()>& make) {
    const std::string key = keyOf(voice, text, format);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (Bytes* kept = kept_.Find(key)) return *kept;
    }
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(make());
    std::lock_guard<std::mutex> lock(mutex_);
    kept_.Keep(key, bytes, bytes->size());
    return bytes;
}

void SpeechCache::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    kept_.Clear();
}
