// Which voice speaks an announcement: the language items of the sound menu
// choose the Japanese or the English voice from the installed ones, the voice
// window's choice speaks, and the default engine's voices speak their language.
#include "RunningFixture.h"

#include "AudioDevice.h"
#include "DirectSS.h"
#include "SpeechEngine.h"
#include "SpeechOutput.h"
#include "SpeechSynth.h"
#include "VoiceWindow1.h"

#include <QtTest/QTest>

#include <map>

namespace {

using SpeechOp = RecordingSpeechEngine::Op;

struct VoiceAndText {
    std::string voice; // the label of the voice the control had when it spoke
    std::string text;
};

class VoiceChoiceTest : public RunningTest {
protected:
    void SetUp() override {
        RunningTest::SetUp();
        // Installed voices; the two the menu looks for are neither first nor alone.
        speech.voices = {{L"L&H TTS3000", 2, 1041},
                         {L"TruVoice", 2, 1033},
                         {L"L&H TTS3000", 1, 1041},
                         {L"TruVoice", 2, 1033},
                         {L"TruVoice", 1, 1033}};
        form->Create<TVoiceForm1>();
        for (int i = 1; i <= VoiceForm1->DirectSS1->EngineCount(); ++i)
            VoiceForm1->ComboBox1->Add(VoiceForm1->DirectSS1->VoiceLabel(i));
        form->NowEki = "S"; // the station row Query0 stands on
        form->Info00_02->setCaption("S");
        speech.calls.clear();
    }
    // What each control said, with the voice it had selected at that moment.
    std::vector<std::pair<int, VoiceAndText>> VoicesHeard() const {
        std::map<int, int> selected;
        std::vector<std::pair<int, VoiceAndText>> out;
        for (const auto& c : speech.calls) {
            if (c.op == SpeechOp::Select) {
                selected[c.control] = c.engine;
                continue;
            }
            const int e = selected.count(c.control) ? selected.at(c.control) : 0;
            std::string label = "<engine " + std::to_string(e) + ">";
            if (e >= 1 && e <= int(speech.voices.size())) {
                const SpeechVoice& v = speech.voices[size_t(e - 1)];
                label = QString::fromStdWString(v.productName).toStdString() + "-" + std::to_string(v.gender) + "-" +
                        std::to_string(v.languageId);
            }
            out.push_back({c.control, {label, QString::fromStdWString(c.text).toStdString()}});
        }
        return out;
    }
};

const char* kAtPlatformJ = "S。S。足元にご注意ください。";
const char* kAtPlatformE = "S. S. Stand clear ofthe openning doors and watch your step. thank you for using L Line";

TEST_F(VoiceChoiceTest, EachLanguageItemMakesItsOwnVoiceSpeakItsTexts) {
    struct Case {
        TMenuItem* TMainForm1::*item;
        const char* voice;
        const char* text;
    };
    const Case cases[] = {{&TMainForm1::S05, "TruVoice-2-1033", kAtPlatformE},
                          {&TMainForm1::S04, "L&H TTS3000-1-1041", kAtPlatformJ},
                          {&TMainForm1::S05, "TruVoice-2-1033", kAtPlatformE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice);
        (form->*c.item)->Click();
        speech.calls.clear();
        for (int n = 1; n <= 4; ++n) form->RunVoice(n, nullptr); // a train at each platform
        const auto heard = VoicesHeard();
        ASSERT_EQ(heard.size(), 4u);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(heard[size_t(n - 1)].first, n);
            EXPECT_EQ(heard[size_t(n - 1)].second.voice, c.voice);
            EXPECT_EQ(heard[size_t(n - 1)].second.text, c.text);
        }
    }
}

// The voice window's choice, as the settings restore it without the menu,
// speaks from the next announcement on, on every track.
TEST_F(VoiceChoiceTest, TheVoiceChosenInTheVoiceWindowSpeaks) {
    form->S04->Click(); // every control selects the Japanese voice
    for (int chosen : {4, 0, 1}) {
        SCOPED_TRACE(chosen);
        VoiceForm1->ComboBox1->setItemIndex(chosen);
        speech.calls.clear();
        for (int n = 1; n <= 4; ++n) form->RunVoice(n, nullptr);
        const auto heard = VoicesHeard();
        ASSERT_EQ(heard.size(), 4u);
        for (const auto& [control, said] : heard)
            EXPECT_EQ(said.voice, VoiceForm1->ComboBox1->Items(chosen).ToUtf8()) << control;
    }
}

// The default engine: a text spoken after selecting a voice is the speech
// that the voice's language makes of it, not the other language's.
TEST(EspeakVoices, EachVoiceSpeaksInItsLanguage) {
    const std::wstring texts[] = {L"まもなく、2番のりばに電車が到着します。", L"Stand clear of the closing doors."};
    std::vector<std::pair<int, double>> started;
    struct Unobserve {
        ~Unobserve() { SpeechOutput::SetObserver({}); }
    } unobserve;
    SpeechOutput::SetObserver([&](int c, SpeechOutput::Event e, double s) {
        if (e == SpeechOutput::Event::Start) started.push_back({c, s});
    });
    {
        TDirectSS controls[2]; // one per voice: both speak at once
        ASSERT_EQ(controls[0].EngineCount(), 2);
        ASSERT_TRUE(QTest::qWaitFor([] { return AudioDevice::Open() == AudioDevice::Status::Open; }));
        const AudioDevice::Format f = AudioDevice::OutputFormat();
        const double bytesPerSecond = double(f.frequency) * f.channels * ((f.format & 0xFF) / 8);
        auto seconds = [&](const std::wstring& text, const char* voice) {
            return SpeechOutput::ToDeviceFormat(SynthesizeSpeech(text, voice), f).size() / bytesPerSecond;
        };
        std::map<int, std::pair<double, double>> expected; // by control: its language's length, the other's
        for (int engine = 1; engine <= 2; ++engine) {
            TDirectSS& ss = controls[engine - 1];
            const bool japanese = ss.LanguageID(engine) == 1041;
            ASSERT_EQ(ss.LanguageID(engine), japanese ? 1041 : 1033);
            const std::wstring& text = texts[japanese ? 0 : 1];
            const double own = seconds(text, japanese ? "ja" : "en");
            const double other = seconds(text, japanese ? "en" : "ja");
            ASSERT_GT(std::abs(own - other), 0.5 * own) << "the two languages must sound apart for this test";
            expected[ss.Control()] = {own, other};
            ss.Select(engine);
            ss.Speak(text);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return started.size() == 2; }, 30000));
        // Within a tenth of its own language's length (synthesis varies a little
        // with what was synthesised before), far from the other's.
        for (const auto& [control, s] : started) {
            const auto [own, other] = expected.at(control);
            EXPECT_NEAR(s, own, 0.1 * own) << "control " << control << ", the other language: " << other;
        }
    }
}

} // namespace
