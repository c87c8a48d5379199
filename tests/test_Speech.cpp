/*
 * Covers the speech path from text to sound. Japanese text becomes a katakana reading,
 * SynthesizeSpeech produces PCM, SpeechOutput converts it to the device format, and SpeechCache
 * keeps the converted bytes per voice, text and format. TDirectSS queues texts and reports Start
 * and End through SpeechOutput's observer.
 */
#include "AudioDevice.h"
#include "DirectSS.h"
#include "SpeechCache.h"
#include "SpeechOutput.h"
#include "SpeechReading.h"
#include "SpeechSynth.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// An empty sample vector gives 0 rather than dividing by zero.
double rms(const SpeechPcm& pcm) {
    double sum = 0;
    for (auto s : pcm.samples) sum += double(s) * s;
    return pcm.samples.empty() ? 0 : std::sqrt(sum / pcm.samples.size());
}

TEST(SpeechReading, KanjiBecomeTheirPronunciationInKatakana) {
    EXPECT_EQ(JapaneseReading("次は、中央駅です。"), "ツギワ、チューオーエキデス。");
    // Digits, Latin letters and unknown names stay as written.
    EXPECT_EQ(JapaneseReading("2番線 A"), "2バンセン A");
}

TEST(SpeechSynth, AJapaneseSentenceWithKanjiIsReadAsSpeech) {
    SpeechPcm kanji = SynthesizeSpeech(L"次は、中央駅です。", "ja");
    SpeechPcm kana = SynthesizeSpeech(L"ツギワ、チューオーエキデス。", "ja");
    SpeechPcm punctuation = SynthesizeSpeech(L"、。", "ja");
    EXPECT_GT(kanji.Seconds(), 1.0);
    EXPECT_LT(kanji.Seconds(), 15.0);
    EXPECT_GT(rms(kanji), 500.0);
    // Read as its kana, not spelt out as foreign letters.
    EXPECT_NEAR(kanji.Seconds(), kana.Seconds(), 0.2 * kana.Seconds());
    EXPECT_GT(kanji.Seconds(), punctuation.Seconds() + 0.8);
}

TEST(SpeechSynth, AnEnglishSentenceIsReadAsSpeech) {
    SpeechPcm pcm = SynthesizeSpeech(L"Attention all passengers. The train is arriving on track number 2.", "en");
    EXPECT_GT(pcm.Seconds(), 1.0);
    EXPECT_LT(pcm.Seconds(), 15.0);
    EXPECT_GT(rms(pcm), 500.0);
}

TEST(SpeechOutput, ConvertsToTheDeviceRateAndLayout) {
    SpeechPcm pcm;
    pcm.sampleRate = 22050;
    pcm.samples.assign(22050, 1000); // one second
    AudioDevice::Format f{44100, 0x8010 /* AUDIO_S16LSB */, 2};
    auto bytes = SpeechOutput::ToDeviceFormat(pcm, f);
    // One second of 22050 Hz mono becomes 44100 frames × 2 channels × 2 bytes, which is 176,400
    // bytes, allowed to differ by 1%.
    EXPECT_NEAR(double(bytes.size()), 44100.0 * 2 * 2, 44100.0 * 2 * 2 * 0.01);
}

TEST(SpeechCache, ATextSpokenAgainIsTheSameSoundWithoutASecondSynthesis) {
    const AudioDevice::Format stereo{44100, 0x8010 /* AUDIO_S16LSB */, 2};
    const AudioDevice::Format mono{44100, 0x8010, 1};
    const std::wstring text = L"まもなく、1番線に電車が参ります。";
    SpeechCache cache;
    int made = 0;
    std::vector<std::uint8_t> lastMade;
    // On a cache hit the kept bytes are returned and made is not counted. On a miss the text is
    // synthesised and converted, and Keep returns what it stored.
    auto speak = [&](const std::wstring& t, const std::string& voice, const AudioDevice::Format& f) {
        if (SpeechCache::Bytes kept = cache.Find(voice, t, f)) return *kept;
        ++made;
        lastMade = SpeechOutput::ToDeviceFormat(SynthesizeSpeech(t, voice), f);
        return *cache.Keep(voice, t, f, lastMade);
    };

    const auto first = speak(text, "ja", stereo);
    // 44100 × 4 bytes is one second of 16-bit stereo, so the sentence must be longer than that.
    ASSERT_GT(first.size(), 44100u * 4);
    const auto again = speak(text, "ja", stereo);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(again, first);

    // Another voice, format or text is synthesised for itself, and kept apart.
    struct Case {
        std::wstring text;
        std::string voice;
        AudioDevice::Format format;
    };
    const Case others[] = {
        {text, "en", stereo}, {text, "ja", mono}, {L"まもなく、2番線に電車が参ります。", "ja", stereo}};
    // Each case misses once, then hits. That adds one synthesis per case, so made ends at 4: the
    // first text plus three others.
    for (const Case& c : others) {
        const int before = made;
        EXPECT_EQ(speak(c.text, c.voice, c.format), lastMade);
        EXPECT_EQ(made, before + 1);
        EXPECT_EQ(speak(c.text, c.voice, c.format), lastMade);
        EXPECT_EQ(made, before + 1);
    }
    EXPECT_EQ(speak(text, "ja", stereo), first);
    EXPECT_EQ(made, 4);
}

TEST(SpeechCache, NothingIsKeptForATextThatCouldNotBeSpoken) {
    const AudioDevice::Format f{44100, 0x8010, 2};
    SpeechCache cache;
    // An empty result is returned as empty but not stored, so a later Find still misses.
    EXPECT_TRUE(cache.Keep("ja", L"駅", f, {})->empty());
    EXPECT_EQ(cache.Find("ja", L"駅", f), nullptr);
    EXPECT_EQ(*cache.Keep("ja", L"駅", f, {1, 2}), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(*cache.Find("ja", L"駅", f), (std::vector<std::uint8_t>{1, 2}));
}

TEST(DirectSSSpeech, SpeakReturnsAtOnceAndAControlSpeaksItsTextsOneAfterTheOther) {
    struct Seen {
        int control;
        SpeechOutput::Event event;
    };
    std::vector<Seen> seen;
    SpeechOutput::SetObserver([&](int c, SpeechOutput::Event e, double) { seen.push_back({c, e}); });
    {
        TDirectSS ss;
        ss.Select(1);
        ss.Speak(L"はい");
        // An empty text produces no events, so the two other texts give exactly four.
        ss.Speak(L"");
        ss.Select(0); // keeps the Japanese voice
        ss.Speak(L"駅");
        // Speak only queues its text, so no event has arrived yet.
        EXPECT_TRUE(seen.empty());

        EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 4; }, 30000));
        ASSERT_EQ(seen.size(), 4u);
        using E = SpeechOutput::Event;
        E order[] = {E::Start, E::End, E::Start, E::End};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(seen[i].control, ss.Control());
            EXPECT_EQ(seen[i].event, order[i]) << i;
        }
    }
    // Cleared after ss is destroyed, so a later test's observer sees none of this control's
    // events.
    SpeechOutput::SetObserver({});
}

} // namespace
