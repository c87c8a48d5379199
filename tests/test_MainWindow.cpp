// Start-up, settings and voice choice of the main window.
#include "SchedulerFixture.h"

#include "DataWindow1.h"
#include "Dialogs.h"
#include "HiTimer.h"
#include "IniFile.h"
#include "LocalTime.h"
#include "MainWindow1.h"
#include "MediaPlayer.h"
#include "Query.h"
#include "Scheduler.h"
#include "VoiceWindow1.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Op = RecordingSpeechEngine::Op;

// Each test runs at a fake 03:00:00 on virtual time, with recording speech and sound. Every dialog
// is logged to boxes: confirm answers no, open reports success. The database path is the built
// sample network's database.
class MainWindowTest : public VirtualTimeTest {
protected:
    void SetUp() override {
        LocalTime::SetFake(3, 0, 0);
        env.UseRecordingSpeech();
        env.UseRecordingSound();
        DialogHooks hooks;
        hooks.beep = [this] { boxes.push_back("beep"); };
        hooks.message = [this](const AnsiString& t) { boxes.push_back("message:" + t.ToUtf8()); };
        hooks.confirm = [this](const AnsiString& t) {
            boxes.push_back("confirm:" + t.ToUtf8());
            // Answering no declines the download question, so no page is opened.
            return false;
        };
        hooks.open = [this](const AnsiString& t) {
            boxes.push_back("open:" + t.ToUtf8());
            return true;
        };
        env.UseDialogHooks(hooks);
        TQuery::SetDatabasePath(VELKARO_BIN_DIR "/Velkaro.db");
    }
    // Destroys the application and its forms so the next Start builds them anew.
    void TearDown() override { app.reset(); }
    // Builds the forms in the entry's order with the program folder in a temp dir.
    void Start() {
        // The program folder's pictures and sounds come from the sample network.
        for (const char* sub : {"Form", "Train", "Sound"})
            QFile::link(QStringLiteral(VELKARO_BIN_DIR "/") + sub, dir.filePath(sub));
        app = std::make_unique<TApplication>();
        // The main form is created before the data form.
        app->CreateForm(MainForm1);
        app->CreateForm(DataForm1);
        // Set before FormShow, so start-up reads Velkaro.ini from the temporary folder and close
        // writes it there.
        MainForm1->AppDir = AnsiString::FromQString(dir.path());
        MainForm1->FormShow(MainForm1);
    }
    void Close() {
        // Passed by reference, so FormClose may change the action.
        TCloseAction a = TCloseAction::caHide;
        MainForm1->FormClose(MainForm1, a);
    }
    std::string Setting(const char* key) {
        TIniFile ini(MainForm1->SettingsPath());
        return ini.ReadString("SET", key, "<none>").ToUtf8();
    }
    // Each key of the section SET holds its value in the settings file.
    void ExpectSettings(std::initializer_list<std::pair<const char*, const char*>> expected) {
        for (auto [key, value] : expected) EXPECT_EQ(Setting(key), value) << key;
    }
    void WriteSettings(const char* text) {
        QFile f(dir.filePath("Velkaro.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Engines selected on one control, in call order.
    std::vector<int> selectsOf(int control) {
        std::vector<int> v;
        for (auto& c : speech.calls)
            if (c.control == control && c.op == Op::Select) v.push_back(c.engine);
        return v;
    }

    // After a language item: it is checked and the other not, and the voice
    // in the list is chosen on all four controls.
    void ExpectLanguage(TMenuItem* chosen, TMenuItem* other, int itemIndex, int engine) {
        EXPECT_TRUE(chosen->Checked());
        EXPECT_FALSE(other->Checked());
        EXPECT_EQ(VoiceForm1->ComboBox1->ItemIndex(), itemIndex);
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(selectsOf(c), std::vector<int>{engine});
    }

    QTemporaryDir dir;
    RecordingSpeechEngine& speech = env.speech;
    RecordingSoundBackend& sound = env.sound;
    std::vector<std::string> boxes;
    std::unique_ptr<TApplication> app;
};

// With no settings file, S01, S02 and S04 start checked, S05 does not, and the two recorded voices
// fill the list with item 0 chosen. Close writes the current values.
TEST_F(MainWindowTest, FirstStartWithoutSettingsUsesTheDefaultsAndWritesThemAtClose) {
    Start();
    EXPECT_TRUE(MainForm1->S01->Checked());
    EXPECT_TRUE(MainForm1->S02->Checked());
    EXPECT_TRUE(MainForm1->S04->Checked());
    EXPECT_FALSE(MainForm1->S05->Checked());
    EXPECT_EQ(VoiceForm1->ComboBox1->Count(), 2);
    EXPECT_EQ(VoiceForm1->ComboBox1->Items(0).ToUtf8(), "L&H TTS3000-1-1041");
    EXPECT_EQ(VoiceForm1->ComboBox1->Items(1).ToUtf8(), "TruVoice-2-1033");
    EXPECT_EQ(VoiceForm1->ComboBox1->ItemIndex(), 0);
    EXPECT_TRUE(MainForm1->NowRosen.IsEmpty());
    EXPECT_TRUE(MainForm1->NowEki.IsEmpty());
    // Each of the four controls was given engine 1 at start-up.
    for (int c = 1; c <= 4; ++c) EXPECT_FALSE(selectsOf(c).empty()) << c;
    // front() is read only after the line above has shown the list is not empty.
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(selectsOf(c).front(), 1) << c;
    EXPECT_TRUE(boxes.empty());

    MainForm1->NowRosen = AnsiString::FromUtf8("暁線");
    MainForm1->NowEki = AnsiString::FromUtf8("霜月原");
    Close();
    ExpectSettings({{"NOW_ROSEN", "暁線"},
                    {"NOW_EKI", "霜月原"},
                    {"S01", "1"},
                    {"S02", "1"},
                    {"VOICE", "0"},
                    {"LANGUAGE_J", "1"},
                    {"LANGUAGE_E", "0"}});
}

TEST_F(MainWindowTest, SavedSettingsAreRestoredIndependently) {
    // Each key is read on its own: S02=0x0 reads as off, LANGUAGE_E=7 as on, and the absent
    // NOW_EKI leaves the rest unaffected.
    WriteSettings("[SET]\r\nNOW_ROSEN=x\r\nS01=0\r\nS02=0x0\r\nVOICE=1\r\nLANGUAGE_J=0\r\nLANGUAGE_E=7\r\n");
    Start();
    EXPECT_EQ(MainForm1->NowRosen.ToUtf8(), "x");
    EXPECT_FALSE(MainForm1->S01->Checked());
    EXPECT_FALSE(MainForm1->S02->Checked());
    EXPECT_EQ(VoiceForm1->ComboBox1->ItemIndex(), 1);
    EXPECT_FALSE(MainForm1->S04->Checked());
    EXPECT_TRUE(MainForm1->S05->Checked());
}

// VOICE=5 lies past the two-item list, so no item is chosen and SelectVoice then selects engine 0.
TEST_F(MainWindowTest, StoredVoiceBeyondTheListChoosesNone) {
    WriteSettings("[SET]\r\nVOICE=5\r\n");
    Start();
    EXPECT_EQ(VoiceForm1->ComboBox1->ItemIndex(), -1);
    speech.calls.clear();
    MainForm1->SelectVoice(VoiceForm1->DirectSS3);
    ASSERT_EQ(speech.calls.size(), 1u);
    EXPECT_EQ(speech.calls[0].engine, 0);
}

TEST_F(MainWindowTest, MissingSpeechEngineShowsTwoBoxesAndSwitchesAnnouncementsOff) {
    // The leading comment line must survive the rewrite at close.
    WriteSettings("; mine\r\n[SET]\r\nVOICE=1\r\nS02=1\r\n");
    speech.failToStart = true;
    Start();
    // Beep, then the message, then the download question, each once and in that order.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "beep");
    EXPECT_EQ(boxes[1], "message:音声合成エンジン'Microsoft Direct Text-To-Speech'がインストールされていません。\n\n "
                        "※[ホームアナウンス]は流れません。");
    EXPECT_EQ(boxes[2], "confirm:'Text-To-Speech'をダウンロードしますか？");
    for (TMenuItem* i : {MainForm1->S02, MainForm1->S04, MainForm1->S05}) {
        EXPECT_FALSE(i->Checked());
        EXPECT_FALSE(i->Enabled());
    }
    EXPECT_TRUE(MainForm1->S01->Checked());
    Close();
    // The switched-off items are written as 0, while VOICE keeps the value that was read.
    ExpectSettings({{"S02", "0"}, {"LANGUAGE_J", "0"}, {"LANGUAGE_E", "0"}, {"VOICE", "1"}});
    QFile f(MainForm1->SettingsPath().ToQString());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("; mine\r\n"));
}

TEST_F(MainWindowTest, YesOnTheDownloadQuestionOpensTheDownloadPage) {
    speech.failToStart = true;
    DialogHooks hooks;
    hooks.beep = [] {};
    hooks.message = [](const AnsiString&) {};
    hooks.confirm = [](const AnsiString&) { return true; };
    hooks.open = [this](const AnsiString& t) {
        boxes.push_back(t.ToUtf8());
        return true;
    };
    env.UseDialogHooks(hooks);
    Start();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("https://", 0), 0u);
}

TEST_F(MainWindowTest, DefaultVoiceIsTheFirstWithItsLabelAndNoneWithoutIt) {
    // The TruVoice entry comes first, and the L&H TTS3000 entry appears twice.
    speech.voices = {{L"TruVoice", 2, 1033}, {L"L&H TTS3000", 1, 1041}, {L"L&H TTS3000", 1, 1041}};
    Start();
    // The default is item 1, the first entry with the default label; the duplicate after it is not
    // chosen. Each control's first Select is engine 2.
    EXPECT_EQ(VoiceForm1->ComboBox1->ItemIndex(), 1);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(selectsOf(c).front(), 2);
    app.reset();
    speech.calls.clear();
    // With no voices the list is empty, nothing is chosen, engine 0 is selected and no dialog is
    // shown.
    speech.voices = {};
    Start();
    EXPECT_EQ(VoiceForm1->ComboBox1->Count(), 0);
    EXPECT_EQ(VoiceForm1->ComboBox1->ItemIndex(), -1);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(selectsOf(c).front(), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainWindowTest, LanguageItemsChooseTheirVoiceOnAllFourControls) {
    Start();
    speech.calls.clear();
    // S05 picks list item 1 and gives engine 2 to every control.
    MainForm1->S05->Click();
    ExpectLanguage(MainForm1->S05, MainForm1->S04, 1, 2);
    // A label that is not installed keeps the voice chosen before.
    speech.voices.erase(speech.voices.begin());
    VoiceForm1->ComboBox1->Clear();
    VoiceForm1->ComboBox1->Add("TruVoice-2-1033");
    VoiceForm1->ComboBox1->setItemIndex(0);
    speech.calls.clear();
    MainForm1->S04->Click();
    // Item 0 stays chosen, and each control gets engine 1.
    ExpectLanguage(MainForm1->S04, MainForm1->S05, 0, 1);
}

TEST_F(MainWindowTest, SoundSwitchesInvertTheirItem) {
    Start();
    // Each click inverts only its own item: both turn off, and a second click turns S01 back on.
    MainForm1->S01->Click();
    MainForm1->S02->Click();
    EXPECT_FALSE(MainForm1->S01->Checked());
    EXPECT_FALSE(MainForm1->S02->Checked());
    MainForm1->S01->Click();
    EXPECT_TRUE(MainForm1->S01->Checked());
}

TEST_F(MainWindowTest, BoardClocksShowTheTimeTheWindowWasBuilt) {
    LocalTime::SetFake(9, 5, 30);
    Start();
    // Built at the fake 09:05:30, each board clock shows "09:05". The caption and client size are
    // fixed values.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(MainForm1->Track(n).BoardLabels[0]->Caption().ToUtf8(), "09:05");
    EXPECT_EQ(MainForm1->Caption().ToUtf8(), "TALVENOR SUBWAY - DRANZEL");
    EXPECT_EQ(MainForm1->ClientWidth(), 986);
    EXPECT_EQ(MainForm1->ClientHeight(), 357);
}

TEST_F(MainWindowTest, AValueThatCannotBeSavedKeepsItsOldValueAndTheOthersAreStillWritten) {
    WriteSettings("[SET]\r\nNOW_ROSEN=old line\r\nNOW_EKI=old station\r\n");
    Start();
    // Drops any errors from start-up so only those of the close are counted.
    errors.clear();
    MainForm1->NowRosen = AnsiString::FromUtf8("暁線");
    // The line break makes NOW_EKI unsavable, so the file keeps "old station" while every other
    // key gets its new value.
    MainForm1->NowEki = AnsiString::FromUtf8("霜月\r\n原");
    MainForm1->S01->Click();
    MainForm1->S05->Click();
    ASSERT_TRUE(MainForm1->HandleClose()); // the window still closes
    ExpectSettings({{"NOW_ROSEN", "暁線"},
                    {"NOW_EKI", "old station"},
                    {"S01", "0"},
                    {"S02", "1"},
                    {"VOICE", "1"},
                    {"LANGUAGE_J", "0"},
                    {"LANGUAGE_E", "1"}});
    ASSERT_EQ(errors.size(), 1u);
    // The single error names the failed key and the settings file's path.
    EXPECT_NE(errors[0].find("次の設定を保存できませんでした: NOW_EKI"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(MainForm1->SettingsPath().ToUtf8()), std::string::npos) << errors[0];
}

TEST_F(MainWindowTest, AFileThatCannotBeWrittenAtCloseGivesOneError) {
    Start();
    errors.clear();
    // A directory named like the settings file makes writing fail. Close still succeeds and
    // reports one error.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Velkaro.ini"));
    ASSERT_TRUE(MainForm1->HandleClose());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("への書き込みができません"), std::string::npos) << errors[0];
}

TEST_F(MainWindowTest, CloseStopsTheClockAndTheTrains) {
    Start();
    MainForm1->Train01t->setEnabled(true);
    // Track 1's train timer is set by name, tracks 2 to 4 through Track(n).
    for (int n = 2; n <= 4; ++n) MainForm1->Track(n).Timer->setEnabled(true);
    TMediaPlayer* first = MainForm1->MediaPlayer1;
    first->setFileName(MainForm1->AppDir + "/Sound/exp.wav");
    first->Open();
    first->Play();
    ASSERT_EQ(MainForm1->Info05_2->Caption().ToUtf8(), "03:00");
    Close();
    EXPECT_FALSE(MainForm1->Train01t->Enabled());
    for (int n = 2; n <= 4; ++n) EXPECT_FALSE(MainForm1->Track(n).Timer->Enabled()) << "track " << n;
    // The sound of the first player is cut off.
    EXPECT_FALSE(first->IsOpen());
    EXPECT_FALSE(sound.IsPlaying(first->Channel()));
    // No clock event runs any more: the board clocks stay.
    Scheduler::Advance(120000);
    EXPECT_EQ(MainForm1->Info05_2->Caption().ToUtf8(), "03:00");
}

TEST_F(MainWindowTest, MissingSpeechEngineStillRestoresTheStationAndTrainSounds) {
    // The start-up path with no speech engine must still read these keys.
    WriteSettings("[SET]\r\nNOW_ROSEN=x\r\nNOW_EKI=y\r\nS01=0\r\n");
    speech.failToStart = true;
    Start();
    EXPECT_FALSE(MainForm1->S02->Enabled());
    EXPECT_EQ(MainForm1->NowRosen.ToUtf8(), "x");
    EXPECT_EQ(MainForm1->NowEki.ToUtf8(), "y");
    EXPECT_FALSE(MainForm1->S01->Checked());
}

} // namespace
