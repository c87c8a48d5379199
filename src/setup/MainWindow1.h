// The main window: the station view, its menus, and the handlers of the
// station setup (setup/) and the running station (operation/).
#pragma once

#include "Forms.h"
#include "Menus.h"
#include "TrackControls.h"

#include <array>

class TLMDHiTimer;
class TClock;
class TMediaPlayer;
class TClearPanel;
class TImage;
class TImageList;
class TdxfOutlookBar;
class TdxfOutlookGroup;
class TdxfProgressBar;
class TLMDScrollBox;
class TMultiColComboBox;
class TdxfPictureButton;
class TDBMemo;
class TVIkThumb;
class TPCVFadeButton;
class TOpenDialog;
class TDirectSS;
class TIniFile;

// One family of 36 station handlers, named by StationCode.
#define VELKARO_STATION_CODES(X)                                                                                       \
    X(A01)                                                                                                             \
    X(A02) X(A03) X(A04) X(A05) X(A06) X(A07) X(A08) X(A09) X(A10) X(A11) X(A12) X(A13) X(H01) X(H02) X(H03) X(H04)    \
        X(H05) X(H06) X(H07) X(N01) X(N02) X(N03) X(N04) X(N05) X(N06) X(N07) X(N08) X(N09) X(N10) X(N11) X(N12)       \
            X(N13) X(N14) X(N15) X(N16)

class TMainForm1 : public TForm {
public:
    explicit TMainForm1(TComponent* Owner);
    ~TMainForm1() override;

    // ---- frame (MainWindow1.cpp)
    TPanel* Panel01 = nullptr;
    TGradBox* GradBox6 = nullptr;
    TGradBox* Info = nullptr;         // bottom bar
    TLabel* Label1 = nullptr;         // product label on the bottom bar
    TPopupMenu* PopupMenu3 = nullptr; // sound menu
    TMenuItem *S01 = nullptr, *S02 = nullptr, *S03 = nullptr, *S04 = nullptr, *S05 = nullptr;
    TButton *Button0 = nullptr, *Button1 = nullptr, *Button2 = nullptr;
    TButton *Voice1 = nullptr, *Voice2 = nullptr, *Voice3 = nullptr, *Voice4 = nullptr;

    // ---- station sign (StationSign.cpp)
    TPanel* Info00 = nullptr;
    TLabel *Info00_01 = nullptr, *Info00_02 = nullptr, *Info00_03 = nullptr, *Info00_04 = nullptr,
           *Info00_04_1 = nullptr, *Info00_05 = nullptr, *Info00_06 = nullptr, *Info00_06_1 = nullptr;
    TShape *Info00_07 = nullptr, *Info00_08 = nullptr;
    TSpeedButton *Info00_10 = nullptr, *Info00_11 = nullptr, *Info00_15 = nullptr;
    TMultiColComboBox* MultiColComboBox1 = nullptr;

    // ---- track signs (TrackSigns.cpp): Info01..Info04 with the colour shape _00 and labels _01.._04
#define VELKARO_DECLARE_SIGN(nn)                                                                                       \
    TPanel* Info##nn = nullptr;                                                                                        \
    TShape* Info##nn##_00 = nullptr;                                                                                   \
    TLabel *Info##nn##_01 = nullptr, *Info##nn##_02 = nullptr, *Info##nn##_03 = nullptr, *Info##nn##_04 = nullptr;
    VELKARO_DECLARE_SIGN(01)
    VELKARO_DECLARE_SIGN(02) VELKARO_DECLARE_SIGN(03) VELKARO_DECLARE_SIGN(04)
#undef VELKARO_DECLARE_SIGN

    // ---- departure boards (DepartureBoards.cpp): Info05..Info08 with children _1.._6
    // (_1 face, _2 clock, _3 next train, _4 train after next, _5 and _6 frames)
#define VELKARO_DECLARE_BOARD(nn)                                                                                      \
    TPanel* Info##nn = nullptr;                                                                                        \
    TShape *Info##nn##_1 = nullptr, *Info##nn##_5 = nullptr, *Info##nn##_6 = nullptr;                                  \
    TLabel *Info##nn##_2 = nullptr, *Info##nn##_3 = nullptr, *Info##nn##_4 = nullptr;
        VELKARO_DECLARE_BOARD(05) VELKARO_DECLARE_BOARD(06) VELKARO_DECLARE_BOARD(07) VELKARO_DECLARE_BOARD(08)
#undef VELKARO_DECLARE_BOARD

        // ---- loading panel and track view (LoadingPanel.cpp, TrackView.cpp)
        TPanel* Panel00 = nullptr;
    TdxfProgressBar* ProgressBar1 = nullptr;
    TLMDScrollBox* ScrollBox1 = nullptr;
    TPanel* Panel03 = nullptr;
    TGradBox *GradBox1 = nullptr, *GradBox2 = nullptr;
    TShape *Rail01 = nullptr, *Rail02 = nullptr, *Rail03 = nullptr, *Rail04 = nullptr;
    TdxfPictureButton *Train01 = nullptr, *Train02 = nullptr, *Train03 = nullptr, *Train04 = nullptr;
    TClearPanel *Home01 = nullptr, *Home02 = nullptr;
    TImage *iHome01 = nullptr, *iHome02 = nullptr;
    TImageList* ImageList0 = nullptr;
    TClearPanel *Door02 = nullptr, *Door04 = nullptr;
    TImage *iDoor02 = nullptr, *iDoor04 = nullptr;
    TImageList *ImageList1 = nullptr, *ImageList2 = nullptr;

    // ---- timetable pages (TrackView.cpp)
    TPanel* Panel02 = nullptr;
    TdxfOutlookBar* OutlookBar2 = nullptr;
    TdxfOutlookGroup *OutlookGroup2_1 = nullptr, *OutlookGroup2_2 = nullptr, *OutlookGroup2_3 = nullptr,
                     *OutlookGroup2_4 = nullptr;
    TDBMemo *DBMemo1 = nullptr, *DBMemo2 = nullptr, *DBMemo3 = nullptr, *DBMemo4 = nullptr; // ZIKOKU1..4

    // ---- photo strip and bottom bar (PhotoStrip.cpp, BottomBar.cpp)
    TPanel* Panel04 = nullptr;
    TdxfOutlookBar* OutlookBar1 = nullptr;
    TdxfOutlookGroup* OutlookGroup1_1 = nullptr;
    TVIkThumb* IkThumb1 = nullptr;
    TPopupMenu* PopupMenu2 = nullptr;
    TMenuItem *P01 = nullptr, *P02 = nullptr, *P03 = nullptr, *P04 = nullptr, *P04_1 = nullptr, *P04_2 = nullptr,
              *P05 = nullptr, *P06 = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TPCVFadeButton *FadeButton0 = nullptr, *FadeButton1 = nullptr, *FadeButton2 = nullptr, *FadeButton4 = nullptr,
                   *FadeButton5 = nullptr;

    // ---- station menu (StationMenu.cpp)
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem *SN_00 = nullptr, *SN_01 = nullptr, *SN_A = nullptr, *SN_H = nullptr, *SN_N = nullptr;
#define VELKARO_DECLARE_ITEM(code) TMenuItem* SN_##code = nullptr;
    VELKARO_STATION_CODES(VELKARO_DECLARE_ITEM)
#undef VELKARO_DECLARE_ITEM

    // ---- clock and timers (operation/)
    TBevel* Bevel1 = nullptr;
    TClock* Clock1 = nullptr;
    TLMDHiTimer *Train01t = nullptr, *Train02t = nullptr, *Train03t = nullptr, *Train04t = nullptr;
    TLMDHiTimer* Train00t = nullptr; // departure countdown, 1400 ms
    TLMDHiTimer* Timer1 = nullptr;   // board blink, 500 ms
    TLMDHiTimer *Door02t = nullptr, *Door04t = nullptr;
    TMediaPlayer *MediaPlayer1 = nullptr, *MediaPlayer2 = nullptr, *MediaPlayer3 = nullptr, *MediaPlayer4 = nullptr,
                 *MediaPlayer5 = nullptr, *MediaPlayer6 = nullptr, *MediaPlayer7 = nullptr, *MediaPlayer8 = nullptr;

    // ---- handlers: frame and settings (MainWindow1.cpp)
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void S01Click(TObject* Sender);
    void S02Click(TObject* Sender);
    // voice choice (operation/VoiceChoice.cpp)
    void S04Click(TObject* Sender);
    void S05Click(TObject* Sender);

    // ---- station loader (StationLoader.cpp) and its steps
    void Button0Click(TObject* Sender);
    void BuildStopSchedule(int n);      // StopSchedule.cpp
    void FillDepartureBoard(int n);     // StopSchedule.cpp
    void BuildPassSchedule(int n);      // StopSchedule.cpp
    void BuildTurnSchedules();          // TurnSchedule.cpp
    void DrawPlatformTiles();           // PlatformLayout.cpp
    void ApplyPlatformLayout();         // PlatformLayout.cpp
    void SetTimetableCaptions();        // PlatformLayout.cpp
    void Button1Click(TObject* Sender); // SpecialStations.cpp

    // ---- station selection (StationSelection.cpp)
#define VELKARO_DECLARE_HANDLER(code) void SN_##code##Click(TObject* Sender);
    VELKARO_STATION_CODES(VELKARO_DECLARE_HANDLER)
#undef VELKARO_DECLARE_HANDLER
    void Info00_10Click(TObject* Sender);
    void Info00_11Click(TObject* Sender);
    void Info00_15Click(TObject* Sender);
    void MultiColComboBox1Change(TObject* Sender);
    void SN_00Click(TObject* Sender);
    void Clock1Click(TObject* Sender);

    // ---- photo strip, bottom bar (PhotoStrip.cpp, BottomBar.cpp)
    void P01Click(TObject* Sender);
    void P02Click(TObject* Sender);
    void P04_1Click(TObject* Sender);
    void P04_2Click(TObject* Sender);
    void P06Click(TObject* Sender);
    void VIkThumb1SelectFile(TObject* Sender, const AnsiString& PathName, const AnsiString& FileName, int ImageNumber,
                             int MaxImage, int ALeft, int ATop, int ARight, int ABottom);
    // Points the photo strip at a station's folder, re-reads and redisplays it.
    void ShowStationPhotos(const AnsiString& folder);
    void FadeButton0Click(TObject* Sender);
    void FadeButton1Click(TObject* Sender);
    void FadeButton4Click(TObject* Sender);
    void FadeButton5Click(TObject* Sender);

    // ---- running station (operation/)
    void Clock1ClockTime(TObject* Sender, unsigned short Hour, unsigned short Min,
                         unsigned short Sec);       // MinuteScheduler.cpp
    void DispatchTrain(int n, bool passing);        // MinuteScheduler.cpp
    void Train00tTimer(TObject* Sender);            // DepartureCountdown.cpp
    void Timer1Timer(TObject* Sender);              // DepartureCountdown.cpp
    void TrainMotionTick(int n, TObject* Sender);   // TrainMotion.cpp (Train01tTimer..Train04tTimer)
    void Button2Click(TObject* Sender);             // StandingTrains.cpp
    void DoorTick(int n, TObject* Sender);          // DoorAnimation.cpp (Door02tTimer, Door04tTimer)
    void MediaPlayerNotify(int n, TObject* Sender); // SoundEffects.cpp (MediaPlayer1Notify..4Notify)
    void Voice1Click(TObject* Sender);              // Announcements.cpp
    void Voice2Click(TObject* Sender);
    void Voice3Click(TObject* Sender);
    void Voice4Click(TObject* Sender);

    void Train01tTimer(TObject* s) { TrainMotionTick(1, s); }
    void Train02tTimer(TObject* s) { TrainMotionTick(2, s); }
    void Train03tTimer(TObject* s) { TrainMotionTick(3, s); }
    void Train04tTimer(TObject* s) { TrainMotionTick(4, s); }
    void Door02tTimer(TObject* s) { DoorTick(2, s); }
    void Door04tTimer(TObject* s) { DoorTick(4, s); }
    void MediaPlayer1Notify(TObject* s) { MediaPlayerNotify(1, s); }
    void MediaPlayer2Notify(TObject* s) { MediaPlayerNotify(2, s); }
    void MediaPlayer3Notify(TObject* s) { MediaPlayerNotify(3, s); }
    void MediaPlayer4Notify(TObject* s) { MediaPlayerNotify(4, s); }

    // ---- members (state)
    int DoorStep2 = 0, DoorStep4 = 0;
    int CyakuTrack = 0, HatuTrack = 0;
    AnsiString WorkLine, EndCode;
    AnsiString AppDir;
    AnsiString NowRosen, NowEki;
    bool RunsRight1 = false, RunsRight2 = false, RunsRight3 = false, RunsRight4 = false;
    bool NoPassing1 = false, NoPassing2 = false, NoPassing3 = false, NoPassing4 = false;

    // The four tracks' controls, filled where the controls are created.
    std::array<TrackControls, 4> Tracks;
    TrackControls& Track(int n) { return Tracks[n - 1]; } // n = 1..4

    void RunVoice(int n, TObject* Sender); // Voice1Click..Voice4Click

    // The settings file beside the program.
    AnsiString SettingsPath() const;
    // Selects the chosen voice (the voice list's index + 1) on one speech control.
    void SelectVoice(TDirectSS* control);

private:
    // The station loader's steps, in the order Button0Click runs them.
    void LoadStation(TObject* Sender);
    void QuietAndCoverTrackView();
    void ParkTrains();
    void ParkDoors();
    void OpenLineStations();
    TColor ShowStationSign();
    void ShowFloorAndRails(TColor color);
    void ListTransferLines();
    void ListNearbyStations();
    void BuildStopSchedules();
    void OpenTrainTypes();
    void ShowCurrentStationPhotos();

    // The steps of FormShow, in the order it runs them.
    void SetUpVoices();
    void ReadAnnouncementSettings(const TIniFile& ini);
    void GoWithoutSpeech();
    void OpenStationQuery();
    void ReadSavedStation(const TIniFile& ini);
    void TellOfARefusedNameDictionary();

    void StartUpHintsAndClocks();
    void CloseSoundsAndMotion();
    // The form description, one piece per area, in stacking order.
    void CreateComponents();
    void CreateFrame();
    void CreateTrackSigns();
    void CreateStationSign();
    void CreateDepartureBoards();
    void CreateLoadingPanel();
    void CreateTrackView();
    void CreateTimetablePages();
    void CreatePhotoStrip();
    void CreateClock();
    void CreateBottomBar();
    void CreateStationMenu();
    void CreateRunningStation(); // timers and players
    void CreateSoundMenu();
};

extern TMainForm1* MainForm1;
