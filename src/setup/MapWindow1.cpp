/*
 * Builds the route-map window, a tool window holding the route map picture and one small hot spot
 * per map station, each placed from that station's map coordinates. A press on a hot spot brings
 * the main window forward, repaints it and then runs that station's selection handler on
 * MainForm1. The spot handlers use MainForm1 directly, while the constructor checks it before
 * loading the picture. The global MapForm1 points at this window from construction until its
 * destructor, and the constructor shows the window itself.
 */
#include "MapWindow1.h"

#include "ErrorDialog.h"
#include "Exception.h"
#include "MainWindow1.h"
#include "Network.h"
#include "StationNames.h"

// Set by the constructor and cleared by the destructor.
TMapForm1* MapForm1 = nullptr;

THotSpot::THotSpot(TComponent* owner, TWinControl* parent) : TControl(owner, parent) {
    setHandCursor(true);
    setShowHint(true);
}

// Everything is built here, and the last step shows the window.
TMapForm1::TMapForm1(TComponent* Owner) : TForm(Owner) {
    setName("MapForm1");
    MapForm1 = this;
    setCaption(SJ("◆ TALVENOR SUBWAY MAP"));
    setBorderStyle(TBorderStyle::bsSizeToolWin);
    setClientSize(629, 629); // outer 635 x 651 with the tool window's frame
    setColor(clWhite);
    setPositionCentered(true);

    Image1 = Create<TStaticImage>(this);
    // Laid from the top-left corner at 640 by 640, so the picture reaches past the 629-pixel
    // client area on the right and bottom.
    Image1->SetBounds(0, 0, 640, 640);
    // The picture's folder comes from MainForm1's AppDir, so without a main window the map is
    // built with no picture.
    if (MainForm1) {
        try {
            // A failed load reports its message in the error dialog and the window is still built
            // with its hot spots.
            Image1->LoadBitmapFromFile(MainForm1->AppDir + "/Form/RouteMap.png");
        } catch (const Exception& e) { ShowErrorDialog(e.Message); }
    }

// Each spot is 10 by 10 pixels centred on the station's mapX and mapY. For example, mapX 100 and
// mapY 40 give a spot covering x 95 to 104 and y 35 to 44. Its hint is the station's caption, and
// its press goes to that code's own MouseDown handler.
#define VELKARO_CREATE_SPOT(code)                                                                                      \
    {                                                                                                                  \
        const network::Station& s = network::StationByCode(#code);                                                     \
        code = Create<THotSpot>(this);                                                                                 \
        code->setName(#code);                                                                                          \
        code->SetBounds(s.mapX - 5, s.mapY - 5, 10, 10);                                                               \
        code->setHint(StationCaptionOf(#code));                                                                        \
        code->OnMouseDown = [this](TObject* o, TMouseButton b, TShiftState sh, int x, int y) {                         \
            code##MouseDown(o, b, sh, x, y);                                                                           \
        };                                                                                                             \
    }
    // One expansion per code, 35 spots in all.
    VELKARO_MAP_CODES(VELKARO_CREATE_SPOT)
#undef VELKARO_CREATE_SPOT

    Show();
}

TMapForm1::~TMapForm1() {
    // Cleared only while the global still names this window, so a window registered after this one
    // stays registered.
    if (MapForm1 == this) MapForm1 = nullptr;
}

// Any button, any keys held: the press loads the station.
#define VELKARO_DEFINE_SPOT_HANDLER(code)                                                                              \
    void TMapForm1::code##MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {                            \
        MainForm1->Show();                                                                                             \
        MainForm1->Repaint();                                                                                          \
        MainForm1->SN_##code##Click(Sender);                                                                           \
    }
// Each code here also appears in VELKARO_STATION_CODES, so each handler has a matching SN_ handler
// on the main form. Show and Repaint run before the load so the main window is up and drawn while
// the station loads.
VELKARO_MAP_CODES(VELKARO_DEFINE_SPOT_HANDLER)
#undef VELKARO_DEFINE_SPOT_HANDLER
