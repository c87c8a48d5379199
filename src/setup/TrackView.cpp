// The track view (platforms, rails, trains, door overlays) and the timetable pages.
#include "TrackView.h"
#include "MainWindow1.h"

#include "ClearPanel.h"
#include "DBMemo.h"
#include "DataWindow1.h"
#include "Image.h"
#include "ImageList.h"
#include "OutlookBar.h"
#include "PictureButton.h"
#include "ScrollBox.h"
#include "TrackConstants.h"

namespace {
// The panel's grey, also the bottom of the upper band and the top of the lower one.
constexpr TColor kTrackPanel = 0x646464;
}

// Panel03, 3100×110, fills the scroll box's content; GradBox1 is the upper 69-row band whose
// caption and top colour ShowFloorAndRails replaces per floor, GradBox2 the lower band from row
// 76.
void TMainForm1::CreateTrackView() {
    Panel03 = Create<TPanel>(ScrollBox1);
    Panel03->SetBounds(0, 0, 3100, 110);
    Panel03->setColor(kTrackPanel);
    ScrollBox1->setContentSize(3100, 110);

    GradBox1 = Create<TGradBox>(Panel03);
    GradBox1->SetBounds(0, 0, 4000, 69);
    GradBox1->setTopColor(0x464646);
    GradBox1->setBottomColor(kTrackPanel);
    TFont cap;
    cap.Height = 11;
    cap.Color = clYellow;
    GradBox1->setFont(cap);
    GradBox1->setCaptionPos(8, 8);
    GradBox1->setShadowColor(clBlue);
    GradBox1->setCaption("B1F (-7m)");
    GradBox2 = Create<TGradBox>(Panel03);
    GradBox2->SetBounds(0, 76, 4000, 35);
    GradBox2->setTopColor(kTrackPanel);
    GradBox2->setBottomColor(0x323232);

    // Rail 1 lies lowest, at 102, rail 4 highest, at 80; rails 1 and 2 are 2 rows thick, 3 and 4
    // one.
    const int railTop[4] = {102, 93, 86, 80};
    const int railHeight[4] = {2, 2, 1, 1};
    TShape** rails[4] = {&Rail01, &Rail02, &Rail03, &Rail04};
    for (int i = 0; i < 4; ++i) {
        *rails[i] = Create<TShape>(Panel03, TShape::Kind::Line);
        (*rails[i])->SetBounds(0, railTop[i], 4000, railHeight[i]);
    }

    auto train = [this](int top) {
        auto* t = Create<TdxfPictureButton>(Panel03);
        t->SetBounds(kParkedLeft, top, 0, 58);
        return t;
    };
    // The surface matches the area ParkDoors fills white; white is the transparent colour, so a
    // fresh fill shows nothing.
    auto door = [this](int top, TImage*& surface) {
        auto* d = Create<TClearPanel>(Panel03);
        d->SetBounds(kParkedLeft, top, kDoorSurfaceWidth, kDoorSurfaceHeight);
        d->setTransparentColor(clWhite);
        surface = d->Create<TImage>(d, kDoorSurfaceWidth, kDoorSurfaceHeight);
        return d;
    };
    // The 4000×69 surface is filled with fuchsia, the transparent colour, so a new platform shows
    // nothing.
    auto home = [this](int left, int top, TImage*& surface) {
        auto* h = Create<TClearPanel>(Panel03);
        h->SetBounds(left, top, 0, 69);
        h->setTransparentColor(clFuchsia);
        surface = h->Create<TImage>(h, 4000, 69);
        surface->Canvas()->FillRect(0, 0, 4000, 69, clFuchsia);
        h->setChildGraphicsTrans(true);
        return h;
    };
    // Creation runs from the far track to the near one: track 4 with its door and Home02, track 3,
    // track 2 with its door and Home01, then track 1.
    Train04 = train(22);
    Door04 = door(41, iDoor04);
    Home02 = home(60, 16, iHome02);
    Train03 = train(28);
    Train02 = train(34);
    Door02 = door(52, iDoor02);
    Home01 = home(50, 28, iHome01);
    Train01 = train(44);

    // ImageList0 holds the tiles LoadPlatformTiles reads; the two 18×26 lists, as high as a door
    // surface, are the door frames of tracks 2 and 4.
    ImageList0 = Create<TImageList>(kTileWidth, kTileHeight);
    ImageList1 = Create<TImageList>(18, 26);
    ImageList2 = Create<TImageList>(18, 26);

    // Tracks[i] is track i + 1; tracks 1 and 2 share Home01, 3 and 4 Home02, and only Tracks[1]
    // and Tracks[3] get a door, the others staying null for ParkDoors to skip.
    const std::array trains{Train01, Train02, Train03, Train04};
    for (int i = 0; i < 4; ++i) {
        Tracks[i].Train = trains[i];
        Tracks[i].Rail = *rails[i];
        Tracks[i].Home = i < 2 ? Home01 : Home02;
    }
    Tracks[1].Door = Door02;
    Tracks[1].DoorSurface = iDoor02;
    Tracks[1].DoorFrames = ImageList1;
    Tracks[3].Door = Door04;
    Tracks[3].DoorSurface = iDoor04;
    Tracks[3].DoorFrames = ImageList2;
}

// Each page holds a memo on field ZIKOKU1 to ZIKOKU4 of DataSource0; without DataForm1 the memo
// has no source until BindTimetableMemos.
void TMainForm1::CreateTimetablePages() {
    Panel02 = Create<TPanel>(GradBox6);
    Panel02->SetBounds(560, 196, 412, 132);
    Panel02->setColor(clBlack);
    OutlookBar2 = Create<TdxfOutlookBar>(Panel02);
    OutlookBar2->SetBounds(0, 0, 412, 132);
    TdxfOutlookGroup** pages[4] = {&OutlookGroup2_1, &OutlookGroup2_2, &OutlookGroup2_3, &OutlookGroup2_4};
    TDBMemo** memos[4] = {&DBMemo1, &DBMemo2, &DBMemo3, &DBMemo4};
    const AnsiString captions[4] = {SJ("時刻表１"), SJ("時刻表２"), SJ("時刻表３"), SJ("時刻表４")};
    for (int i = 0; i < 4; ++i) {
        *pages[i] = Create<TdxfOutlookGroup>(OutlookBar2, captions[i]);
        *memos[i] = Create<TDBMemo>(*pages[i], DataForm1 ? DataForm1->DataSource0 : nullptr,
                                    AnsiString("ZIKOKU") + IntToStr(i + 1));
        (*memos[i])->setReadOnlyLook(0x80FFFF, 0x464646, 11, true);
        (*pages[i])->setChild(*memos[i]);
        Tracks[i].Page = *pages[i];
        Tracks[i].Memo = *memos[i];
    }
}

// Needs CreateTimetablePages first, as each Track(n).Memo is used directly.
void BindTimetableMemos(TMainForm1& f) {
    if (!DataForm1) return;
    for (int n = 1; n <= 4; ++n) f.Track(n).Memo->setDataSource(DataForm1->DataSource0);
}

// An unchanged width returns early; otherwise the content follows, e.g. width 5000 gives content
// 5000×110.
void SetTrackPanelWidth(TMainForm1& f, int width) {
    if (width == f.Panel03->Width()) return;
    f.Panel03->setWidth(width);
    f.ScrollBox1->setContentSize(width, f.Panel03->Height());
}

// A list already holding kTileCount images is kept; any other count is cleared and refilled, e.g.
// i = 3 reads AppDir/Form/Tile03.png.
void LoadPlatformTiles(TMainForm1& f) {
    if (f.ImageList0->Count() == kTileCount) return;
    f.ImageList0->Clear();
    for (int i = 0; i < kTileCount; ++i) f.ImageList0->AddFromFile(f.AppDir + "/Form/Tile" + TwoDigits(i) + ".png");
}
