#include "MainWindow1.h"

#include "Addresses.h"
#include "DataWindow1.h"
#include "Dialogs.h"
#include "Exception.h"
#include "IniFile.h"
#include "LocalTime.h"
#include "NameDictionaryCheck.h"
#include "Paths.h"
#include "Query.h"
#include "TickRun.h"
#include "TrackView.h"
#include "VoiceWindow1.h"

TMainForm1* MainForm1 = nullptr;

namespace {
const AnsiString kSection = "SET";
}

TMainForm1::TMainForm1(TComponent* Owner) : TForm(Owner) {
    MainForm1 = this;
    const std::array runsRight{&RunsRight1, &RunsRight2, &RunsRight3, &RunsRight4};
    const std::array noPassing{&NoPassing1, &NoPassing2, &NoPassing3, &NoPassing4};
    for (int i = 0; i < 4; ++i) {
        Tracks[i].RunsRight = runsRight[i];
        Tracks[i].NoPassing = noPassing[i];
    }
    Tracks[1].DoorStep = &DoorStep2;
    Tracks[3].DoorStep = &DoorStep4;
    CreateComponents();
    // The program folder, without a trailing separator (the root keeps its own).
    AppDir = ProgramDir();
    // The door animations of tracks 2 and 4 start at their first step.
    DoorStep2 = 0;
    DoorStep4 = 0;
    StartUpHintsAndClocks();
}

// The form description, in stacking order.
void TMainForm1::CreateComponents() {
    setName("MainForm1");
    setCaption("TALVENOR SUBWAY - DRANZEL");
    setBorderStyle(TBorderStyle::bsSingle);
    setClientSize(986, 357);
    setColor(clBlack);
    setPositionCentered(true);
    TFont f;
    f.Height = 12;
    setFont(f);
    CreateFrame();
    CreateLoadingPanel();
    CreateTrackView();
    CreateTrackSigns();
    CreateStationSign();
    CreateDepartureBoards();
    CreatePhotoStrip();
    CreateTimetablePages();
    CreateClock();
    CreateBottomBar();
    CreateStationMenu();
    CreateSoundMenu();
    CreateRunningStation();
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TMainForm1::~TMainForm1() {
    if (MainForm1 == this) MainForm1 = nullptr;
}

AnsiString TMainForm1::SettingsPath() const { return AppDir + "/Velkaro.ini"; }

void TMainForm1::CreateFrame() {
    Panel01 = Create<TPanel>(this);
    Panel01->SetBounds(0, 0, 986, 336);
    Panel01->setColor(clBlack);
    GradBox6 = Create<TGradBox>(Panel01);
    GradBox6->SetBounds(0, 0, 986, 336);
    GradBox6->setTopColor(0xC8C8C8);
    GradBox6->setBottomColor(clWhite);
    GradBox6->setLowered(true);
}

void TMainForm1::CreateSoundMenu() {
    PopupMenu3 = Create<TPopupMenu>();
    S01 = Create<TMenuItem>(SJ("[発着音]を鳴らす"));
    S02 = Create<TMenuItem>(SJ("[ホームアナウンス]を流す"));
    S03 = Create<TMenuItem>("-");
    S04 = Create<TMenuItem>(SJ("日本語[Japanese]"));
    S05 = Create<TMenuItem>(SJ("英語[English]"));
    S01->setChecked(true);
    S02->setChecked(true);
    S04->setChecked(true);
    S05->setChecked(false);
    S01->OnClick = [this](TObject* s) { S01Click(s); };
    S02->OnClick = [this](TObject* s) { S02Click(s); };
    S04->OnClick = [this](TObject* s) { S04Click(s); };
    S05->OnClick = [this](TObject* s) { S05Click(s); };
    for (TMenuItem* i : {S01, S02, S03, S04, S05}) PopupMenu3->Add(i);

    Button0 = Create<TButton>();
    Button0->Caption = SJ("駅移動");
    Button0->OnClick = [this](TObject* s) { Button0Click(s); };
    Button1 = Create<TButton>();
    Button1->Caption = SJ("特駅処理");
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2 = Create<TButton>();
    Button2->Caption = SJ("割込処理");
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Voice1 = Create<TButton>();
    Voice1->OnClick = [this](TObject* s) { Voice1Click(s); };
    Voice2 = Create<TButton>();
    Voice2->OnClick = [this](TObject* s) { Voice2Click(s); };
    Voice3 = Create<TButton>();
    Voice3->OnClick = [this](TObject* s) { Voice3Click(s); };
    Voice4 = Create<TButton>();
    Voice4->OnClick = [this](TObject* s) { Voice4Click(s); };
    const std::array voices{Voice1, Voice2, Voice3, Voice4};
    for (int i = 0; i < 4; ++i) Tracks[i].Voice = voices[i];
}

void TMainForm1::FormShow(TObject* Sender) {
    TIniFile ini(SettingsPath());
    try {
        SetUpVoices();
        ReadAnnouncementSettings(ini);
    } catch (...) { GoWithoutSpeech(); }
    BindTimetableMemos(*this);
    OpenStationQuery();
    ReadSavedStation(ini);
    // Loads the saved station.
    Button0Click(Sender);
    TellOfARefusedNameDictionary();
}

// A names' dictionary that does not match its digest was left aside (the
// names are read as without one): said once, with the station running.
void TMainForm1::TellOfARefusedNameDictionary() {
    if (!S02->Enabled()) return; // no speech at all
    const AnsiString refusal = NameDictionaryRefusal(TQuery::DatabasePath());
    if (!refusal.IsEmpty()) ShowMessageBox(refusal, Application ? Application->Title() : AnsiString());
}

// The voice window with its four speech controls; the list of installed
// voices, as the first control enumerates them; the default voice, selected
// on every control.
void TMainForm1::SetUpVoices() {
    VoiceForm1 = Create<TVoiceForm1>();
    VoiceForm1->ComboBox1->Clear();
    for (int i = 1; i <= VoiceForm1->DirectSS1->EngineCount(); ++i) {
        VoiceForm1->ComboBox1->Add(VoiceForm1->DirectSS1->VoiceLabel(i));
    }
    VoiceForm1->ComboBox1->setItemIndex(VoiceForm1->ComboBox1->IndexOf("L&H TTS3000-1-1041"));
    for (TDirectSS* ss : VoiceForm1->Controls()) SelectVoice(ss);
}

// The announcement switch, the voice and the languages as saved.
void TMainForm1::ReadAnnouncementSettings(const TIniFile& ini) {
    S02->setChecked(ini.ReadBool(kSection, "S02", S02->Checked()));
    VoiceForm1->ComboBox1->setItemIndex(ini.ReadInteger(kSection, "VOICE", VoiceForm1->ComboBox1->ItemIndex()));
    S04->setChecked(ini.ReadBool(kSection, "LANGUAGE_J", S04->Checked()));
    S05->setChecked(ini.ReadBool(kSection, "LANGUAGE_E", S05->Checked()));
}

// The speech engine is missing: announcements stay off for this run. No
// station is loaded yet while the boxes show: no timer or clock tick runs.
void TMainForm1::GoWithoutSpeech() {
    TickHold hold;
    MessageBeep();
    ShowMessageBox(SJ("音声合成エンジン'Microsoft Direct Text-To-Speech'がインストールされていません。") + "\n\n " +
                       SJ("※[ホームアナウンス]は流れません。"),
                   Application ? Application->Title() : AnsiString());
    for (TMenuItem* item : {S02, S04, S05}) {
        item->setChecked(false);
        item->setEnabled(false);
    }
    if (ConfirmYesNo(SJ("'Text-To-Speech'をダウンロードしますか？"), Application ? Application->Title() : AnsiString()))
        ShellOpen(addresses::kSpeechEngineDownload);
}

// The station query with all station rows.
void TMainForm1::OpenStationQuery() { DataForm1->Query0->Run("SELECT * FROM Station ORDER BY rowid"); }

// The saved station and the sound switch.
void TMainForm1::ReadSavedStation(const TIniFile& ini) {
    NowRosen = ini.ReadString(kSection, "NOW_ROSEN", NowRosen);
    NowEki = ini.ReadString(kSection, "NOW_EKI", NowEki);
    S01->setChecked(ini.ReadBool(kSection, "S01", S01->Checked()));
}

void TMainForm1::FormClose(TObject* Sender, TCloseAction& Action) {
    CloseSoundsAndMotion();
    auto flag = [](TMenuItem* item) { return AnsiString(item->Checked() ? "1" : "0"); };
    std::vector<TIniValue> values = {
        {"NOW_ROSEN", NowRosen}, {"NOW_EKI", NowEki}, {"S01", flag(S01)}, {"S02", flag(S02)}};
    if (S02->Enabled() && VoiceForm1) values.push_back({"VOICE", IntToStr(VoiceForm1->ComboBox1->ItemIndex())});
    values.push_back({"LANGUAGE_J", flag(S04)});
    values.push_back({"LANGUAGE_E", flag(S05)});
    // Each key is written on its own: one that cannot be stored keeps its old
    // value and does not hold back the others.
    TIniFile ini(SettingsPath());
    std::vector<AnsiString> unsaved = ini.WriteStrings(kSection, values);
    if (!unsaved.empty()) {
        AnsiString keys;
        for (const AnsiString& k : unsaved) keys += (keys.IsEmpty() ? "" : ", ") + k;
        throw EInOutError(SettingsPath() + SJ(" に次の設定を保存できませんでした: ") + keys);
    }
}

void TMainForm1::S01Click(TObject*) { S01->setChecked(!S01->Checked()); }
void TMainForm1::S02Click(TObject*) { S02->setChecked(!S02->Checked()); }

void TMainForm1::RunVoice(int n, TObject* Sender) { Track(n).Voice->OnClick(Sender); }
