/*
 * These tests check how TDirectSS enumerates voices and numbers its controls. Voices are indexed
 * from 1, and an index outside the list throws Exception. Each instance takes the lowest free
 * control number, up to four, and a number is freed when its control is destroyed. With a
 * RecordingSpeechEngine installed, every Select and Speak is logged with its control number in
 * call order, and the fixture restores the previous engine afterwards.
 */
#include "DirectSS.h"
#include "Exception.h"
#include "SpeechEngine.h"
#include "SpeechRecording.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The voice label the program builds from the control's enumeration.
std::wstring label(const TDirectSS& ss, int i) {
    // The label joins the name, gender and language ID with hyphens.
    return ss.ProductName(i) + L"-" + std::to_wstring(ss.Gender(i)) + L"-" + std::to_wstring(ss.LanguageID(i));
}

TEST(DirectSS, ListsTheJapaneseAndTheEnglishVoiceFromOne) {
    TDirectSS ss; // the espeak-ng engine
    ASSERT_EQ(ss.EngineCount(), 2);
    EXPECT_EQ(label(ss, 1), L"L&H TTS3000-1-1041");
    EXPECT_EQ(label(ss, 2), L"TruVoice-2-1033");
    // With two voices, 0, 3 and -1 fall outside the 1-based range. Select and Speak, by contrast,
    // accept such input without throwing.
    for (int bad : {0, 3, -1}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ss.ProductName(bad), Exception);
        EXPECT_THROW(ss.Gender(bad), Exception);
        EXPECT_THROW(ss.LanguageID(bad), Exception);
    }
    EXPECT_NO_THROW(ss.Select(0));
    EXPECT_NO_THROW(ss.Select(7));
    EXPECT_NO_THROW(ss.Speak(L""));
}

class DirectSSFake : public ::testing::Test {
protected:
    void SetUp() override { previous = InstallSpeechEngine(&fake); }
    // The fake is never reinstalled here, because it is destroyed along with the fixture.
    void TearDown() override { InstallSpeechEngine(previous == &fake ? nullptr : previous); }
    RecordingSpeechEngine fake;
    SpeechEngine* previous = nullptr;
};

TEST_F(DirectSSFake, FourControlsNumberedFromOneEachRecordedApart) {
    std::vector<std::unique_ptr<TDirectSS>> ss;
    for (int n = 1; n <= 4; ++n) {
        ss.push_back(std::make_unique<TDirectSS>());
        EXPECT_EQ(ss.back()->Control(), n);
    }
    // A fifth control throws, since numbers run only from 1 to 4.
    EXPECT_THROW(TDirectSS(), Exception);

    ss[2]->Select(2);
    ss[0]->Speak(L"まもなく");
    ss[2]->Speak(L"");
    using Op = RecordingSpeechEngine::Op;
    // Each Call holds the control number, the operation, the voice index (0 for Speak) and the
    // text.
    std::vector<RecordingSpeechEngine::Call> expected = {
        {3, Op::Select, 2, L""}, {1, Op::Speak, 0, L"まもなく"}, {3, Op::Speak, 0, L""}};
    EXPECT_EQ(fake.calls, expected);

    ss[1].reset();
    // Destroying the second control frees number 2, so the next new control takes 2.
    EXPECT_EQ(TDirectSS().Control(), 2);
}

TEST_F(DirectSSFake, AnEngineThatCannotStartFailsTheCreationAndTakesNoNumber) {
    fake.failToStart = true;
    // A failed start uses up no number, so the next control still gets 1.
    EXPECT_THROW(TDirectSS(), Exception);
    fake.failToStart = false;
    TDirectSS ss;
    EXPECT_EQ(ss.Control(), 1);
}

TEST_F(DirectSSFake, AnEmptyVoiceListHasNoEngines) {
    fake.voices.clear();
    TDirectSS ss;
    EXPECT_EQ(ss.EngineCount(), 0);
    EXPECT_THROW(ss.ProductName(1), Exception);
}

} // namespace
