/*
 * Joins voice, output format and text into one string key, with the text turned from wide
 * characters to UTF-8 through QString. Shared, read-only speech buffers are stored under that key
 * in a bounded cache.
 */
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

SpeechCache::Bytes SpeechCache::Find(const std::string& voice, const std::wstring& text,
                                     const AudioDevice::Format& format) {
    const Bytes* kept = kept_.Find(keyOf(voice, text, format));
    return kept ? *kept : nullptr;
}

SpeechCache::Bytes SpeechCache::Keep(const std::string& voice, const std::wstring& text,
                                     const AudioDevice::Format& format, std::vector<std::uint8_t> speech) {
    const std::string key = keyOf(voice, text, format);
    // The charge counts the reserved capacity of both the samples and the key rather than their
    // sizes, so it follows the memory actually held.
    const std::size_t bytes = speech.capacity() + key.capacity();
    auto kept = std::make_shared<const std::vector<std::uint8_t>>(std::move(speech));
    if (!kept->empty()) kept_.Keep(key, kept, bytes);
    return kept;
}
