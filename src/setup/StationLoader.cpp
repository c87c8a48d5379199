// The station loader: brings the whole station view and every per-track list
// in line with NowRosen / NowEki, behind the loading panel.
//
// Nothing is rolled back: an error stops the load where it arises and the
// standard error dialog shows it; the view then stays behind the panel.
#include "MainWindow1.h"

#include "ClearPanel.h"
#include "CommaList.h"
#include "DataWindow1.h"
#include "HiTimer.h"
#include "Image.h"
#include "MediaPlayer.h"
#include "MultiColComboBox.h"
#include "Paths.h"
#include "PictureButton.h"
#include "ProgressBar.h"
#include "ScrollBox.h"
#include "TrackConstants.h"
#include "VoiceWindow1.h"

namespace {

constexpr int kHiddenTop = -200;
constexpr int kShownTop = 24;

const AnsiString kStationsOfLine = "SELECT * FROM Station WHERE ROSEN_J = ? ORDER BY rowid";
const AnsiString kStationsByName = "SELECT * FROM Station WHERE EKI_J = ? ORDER BY rowid";
const AnsiString kTrainsOfLine = "SELECT * FROM Train WHERE ROSEN_J = ? ORDER BY rowid";

struct Floor {
    int floor;
    const char* caption;
    TColor top;
};
constexpr Floor kFloors[] = {
    {3, "3F (+12m)", 0xFF0000},   {2, "2F (+6m)", 0xFF0000},    {1, "1F (0m)", 0xFF0000},
    {-1, "B1F (-7m)", 0x464646},  {-2, "B2F (-12m)", 0x3C3C3C}, {-3, "B3F (-17m)", 0x323232},
    {-4, "B4F (-22m)", 0x282828}, {-5, "B5F (-27m)", 0x1E1E1E}, {-6, "B6F (-32m)", 0x141414},
    {-7, "B7F (-40m)", 0x0A0A0A}};

// Shows the neighbour one row away (direction -1 or +1) on the sign and
// comes back; at a line end the labels are emptied and the arrow hidden.
void ShowNeighbour(TQuery* stations, int direction, TLabel* nameJ, TLabel* nameE, TLabel* arrow) {
    if (stations->MoveBy(direction) != 0) {
        arrow->Show();
        nameJ->setFontColor(clBlack);
        nameJ->setCaption(stations->FieldAsString("EKI_J"));
        nameE->setFontColor(clBlack);
        nameE->setCaption(stations->FieldAsString("EKI_E"));
        stations->MoveBy(-direction);
    } else {
        nameJ->setCaption("");
        nameE->setCaption("");
        arrow->Hide();
    }
}

} // namespace

void TMainForm1::Button0Click(TObject* Sender) {
    TQuery* stations = DataForm1->Query0;
    TQuery* byName = DataForm1->QueryA;
    auto progress = [this] { ProgressBar1->StepIt(); };

    // 1. Stop the sounds, reselect the voices, take the track view out of sight.
    if (S01->Checked()) {
        for (TMediaPlayer* p : {MediaPlayer1, MediaPlayer2, MediaPlayer3, MediaPlayer4}) {
            try {
                p->Stop();
            } catch (...) {
                // A player that is not open cannot stop.
            }
        }
    }
    if (S02->Checked())
        for (TDirectSS* ss : VoiceForm1->Controls()) SelectVoice(ss);
    ProgressBar1->setPosition(0);
    ScrollBox1->setTop(kHiddenTop);
    Panel00->Repaint();
    progress();

    // 2. Park the trains.
    for (int n = 1; n <= 4; ++n) {
        TLMDHiTimer* t = TrainTimerOf(n);
        t->setTag(0);
        t->setEnabled(false);
        t->setInterval(10);
        TrainOf(n)->setLeft(kParkedLeft);
    }
    for (int n = 1; n <= 4; ++n) {
        TrainOf(n)->setTag(0);
        NoPassing(n) = true;
    }
    progress();

    // 3. Park the door overlays and whiten their surfaces.
    Door02t->setEnabled(false);
    Door02->setLeft(kParkedLeft);
    Door04t->setEnabled(false);
    Door04->setLeft(kParkedLeft);
    for (auto [panel, surface] : {std::pair{Door02, iDoor02}, std::pair{Door04, iDoor04}}) {
        panel->setChildGraphicsTrans(false);
        surface->Canvas()->FillRect(0, 0, kDoorSurfaceWidth, kDoorSurfaceHeight, clWhite);
        panel->setChildGraphicsTrans(true);
    }
    progress();

    // 4. The line's stations, standing on the one asked for (else on the first).
    stations->Run(kStationsOfLine, {NowRosen});
    stations->Locate("EKI_J", NowEki);
    progress();

    // 5. Station sign.
    Info00_01->setCaption(stations->FieldAsString("EKI_J"));
    Info00_02->setCaption(stations->FieldAsString("EKI_E"));
    const TColor color = static_cast<TColor>(stations->FieldAsInteger("COLOR"));
    Info00_07->setBrushColor(color);
    Info00_08->setBrushColor(color);
    for (int n = 1; n <= 4; ++n) TrackSignShape(n)->setBrushColor(color);
    ShowNeighbour(stations, -1, Info00_03, Info00_04, Info00_04_1);
    ShowNeighbour(stations, +1, Info00_05, Info00_06, Info00_06_1);
    progress();

    // 6. Floor caption and rails.
    const int floor = stations->FieldAsInteger("FLOOR");
    for (const Floor& f : kFloors) {
        if (f.floor != floor) continue;
        GradBox1->setCaption(f.caption);
        GradBox1->setTopColor(f.top);
    }
    for (int n = 1; n <= 4; ++n) RailOf(n)->setPenColor(color);
    progress();

    // 7. Transfer list: the station on each of its lines, the current line selected.
    byName->Run(kStationsByName, {NowEki});
    MultiColComboBox1->Clear();
    int selected = 0;
    for (int i = 0; !byName->Eof(); ++i, byName->Next()) {
        const AnsiString line = byName->FieldAsString("ROSEN_J");
        MultiColComboBox1->Add({line, byName->FieldAsString("EKI_J"), "(" + line + SJ("ホーム)")});
        if (line == NowRosen) selected = i;
    }
    MultiColComboBox1->setItemIndex(selected);
    byName->Close();
    progress();

    // 8. Transfer list: the nearby stations.
    for (const AnsiString& name : SplitCommaList(stations->FieldAsString("RINSETU"))) {
        byName->Run(kStationsByName, {name});
        for (; !byName->Eof(); byName->Next())
            MultiColComboBox1->Add(
                {byName->FieldAsString("ROSEN_J"), byName->FieldAsString("EKI_J"), "(" + NowEki + SJ("駅隣接)")});
        byName->Close();
    }
    progress();

    // 9., 10. Stop and passing schedules, first board fill.
    for (int n = 1; n <= 4; ++n) {
        BuildStopSchedule(n);
        FillDepartureBoard(n);
    }
    progress();
    for (int n = 1; n <= 4; ++n) BuildPassSchedule(n);
    progress();

    // 11. Train types of the line for each track.
    for (int n = 1; n <= 4; ++n) DataForm1->TrainQueryOf(n)->Run(kTrainsOfLine, {NowRosen});
    progress();

    // 12.-15. Platform view, special stations, standing trains.
    DrawPlatformTiles();
    progress();
    ApplyPlatformLayout();
    progress();
    Button1Click(Sender);
    SetTimetableCaptions();
    progress();
    Button2Click(Sender);
    progress();

    // 16. Uncover the new station.
    ScrollBox1->setTop(kShownTop);
    progress();

    // 17. Terminating trains; 18. the station's photos.
    BuildTurnSchedules();
    CheckPathPart(NowRosen);
    CheckPathPart(NowEki);
    ShowStationPhotos(AppDir + "/Picture/" + NowRosen + "/" + NowEki);
}
