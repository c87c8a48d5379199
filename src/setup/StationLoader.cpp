// The station loader: brings the whole station view and every per-track list
// in line with NowRosen / NowEki, behind the loading panel.
//
// Nothing is rolled back: an error stops the load where it arises and the
// standard error dialog shows it; the view then stays behind the panel.
#include "MainWindow1.h"

#include "ClearPanel.h"
#include "CommaList.h"
#include "DataWindow1.h"
#include "Exception.h"
#include "HiTimer.h"
#include "Image.h"
#include "MediaPlayer.h"
#include "MultiColComboBox.h"
#include "Paths.h"
#include "PictureButton.h"
#include "ProgressBar.h"
#include "ScrollBox.h"
#include "TickRun.h"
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
constexpr Floor kFloors[] = {{3, "3F (+12m)", 0xFF0000},   {2, "2F (+6m)", 0xFF0000},    {1, "1F (0m)", 0xFF0000},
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

// A load that fails shows its error while no timer or clock tick runs on the
// half-loaded station; the error then ends the caller as any error does.
void TMainForm1::Button0Click(TObject* Sender) {
    AnsiString error;
    try {
        LoadStation(Sender);
        return;
    } catch (const EAbort&) { throw; } catch (const Exception& e) {
        error = e.Message;
    } catch (const std::exception& e) { error = AnsiString::FromUtf8(e.what()); }
    {
        TickHold hold;
        ShowErrorDialog(error);
    }
    throw EAbort(error);
}

void TMainForm1::LoadStation(TObject* Sender) {
    auto progress = [this] { ProgressBar1->StepIt(); };
    QuietAndCoverTrackView();
    progress();
    ParkTrains();
    progress();
    ParkDoors();
    progress();
    OpenLineStations();
    progress();
    const TColor color = ShowStationSign();
    progress();
    ShowFloorAndRails(color);
    progress();
    ListTransferLines();
    progress();
    ListNearbyStations();
    progress();
    BuildStopSchedules();
    progress();
    for (int n = 1; n <= 4; ++n) BuildPassSchedule(n);
    progress();
    OpenTrainTypes();
    progress();
    DrawPlatformTiles();
    progress();
    ApplyPlatformLayout();
    progress();
    Button1Click(Sender);
    SetTimetableCaptions();
    progress();
    Button2Click(Sender);
    progress();
    ScrollBox1->setTop(kShownTop);
    progress();
    BuildTurnSchedules();
    ShowCurrentStationPhotos();
}

// Stops the sounds, reselects the voices and takes the track view out of sight.
void TMainForm1::QuietAndCoverTrackView() {
    if (S01->Checked()) {
        for (TrackControls& t : Tracks) {
            try {
                t.Players[0]->Stop();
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
}

void TMainForm1::ParkTrains() {
    for (TrackControls& t : Tracks) {
        t.Timer->setTag(0);
        t.Timer->setEnabled(false);
        t.Timer->setInterval(10);
        t.Train->setLeft(kParkedLeft);
    }
    for (TrackControls& t : Tracks) {
        t.Train->setTag(0);
        *t.NoPassing = true;
    }
}

// Parks the door overlays and whitens their surfaces.
void TMainForm1::ParkDoors() {
    for (TrackControls& t : Tracks) {
        if (!t.Door) continue;
        t.DoorTimer->setEnabled(false);
        t.Door->setLeft(kParkedLeft);
    }
    for (TrackControls& t : Tracks) {
        if (!t.Door) continue;
        t.Door->setChildGraphicsTrans(false);
        t.DoorSurface->Canvas()->FillRect(0, 0, kDoorSurfaceWidth, kDoorSurfaceHeight, clWhite);
        t.Door->setChildGraphicsTrans(true);
    }
}

// The line's stations, standing on the one asked for (else on the first).
void TMainForm1::OpenLineStations() {
    TQuery* stations = DataForm1->Query0;
    stations->Run(kStationsOfLine, {NowRosen});
    stations->Locate("EKI_J", NowEki);
}

// Names, colour and neighbours of the station; returns the line colour.
TColor TMainForm1::ShowStationSign() {
    TQuery* stations = DataForm1->Query0;
    Info00_01->setCaption(stations->FieldAsString("EKI_J"));
    Info00_02->setCaption(stations->FieldAsString("EKI_E"));
    const TColor color = static_cast<TColor>(stations->FieldAsInteger("COLOR"));
    Info00_07->setBrushColor(color);
    Info00_08->setBrushColor(color);
    for (TrackControls& t : Tracks) t.SignShape->setBrushColor(color);
    ShowNeighbour(stations, -1, Info00_03, Info00_04, Info00_04_1);
    ShowNeighbour(stations, +1, Info00_05, Info00_06, Info00_06_1);
    return color;
}

void TMainForm1::ShowFloorAndRails(TColor color) {
    const int floor = DataForm1->Query0->FieldAsInteger("FLOOR");
    for (const Floor& f : kFloors) {
        if (f.floor != floor) continue;
        GradBox1->setCaption(f.caption);
        GradBox1->setTopColor(f.top);
    }
    for (TrackControls& t : Tracks) t.Rail->setPenColor(color);
}

// The transfer list: the station on each of its lines, the current line selected.
void TMainForm1::ListTransferLines() {
    TQuery* byName = DataForm1->QueryA;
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
}

// The transfer list: the nearby stations.
void TMainForm1::ListNearbyStations() {
    TQuery* byName = DataForm1->QueryA;
    for (const AnsiString& name : SplitCommaList(DataForm1->Query0->FieldAsString("RINSETU"))) {
        byName->Run(kStationsByName, {name});
        for (; !byName->Eof(); byName->Next())
            MultiColComboBox1->Add(
                {byName->FieldAsString("ROSEN_J"), byName->FieldAsString("EKI_J"), "(" + NowEki + SJ("駅隣接)")});
        byName->Close();
    }
}

// Stop schedules and the first fill of the boards.
void TMainForm1::BuildStopSchedules() {
    for (int n = 1; n <= 4; ++n) {
        BuildStopSchedule(n);
        FillDepartureBoard(n);
    }
}

// The train types of the line for each track: read once, each track with its own cursor.
void TMainForm1::OpenTrainTypes() {
    TQuery* first = DataForm1->TrainQueryOf(1);
    first->Run(kTrainsOfLine, {NowRosen});
    for (int n = 2; n <= 4; ++n) DataForm1->TrainQueryOf(n)->OpenLike(*first);
}

void TMainForm1::ShowCurrentStationPhotos() {
    CheckPathPart(NowRosen);
    CheckPathPart(NowEki);
    ShowStationPhotos(AppDir + "/Picture/" + NowRosen + "/" + NowEki);
}
