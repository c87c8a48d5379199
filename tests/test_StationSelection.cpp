// Every way of choosing a station: each stores the names and runs one load.
#include "ViewFixture.h"

#include "Network.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRect>
#include <QWheelEvent>
#include <QWidget>
#include <set>

namespace {

// Each test starts from Start(true) with a station sign in place. Every entry in loads holds the
// rosen, eki and sender of one load.
class StationSelectionTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Start(true);
        EnsureStationSign(*f);
    }
    // The first letter of a station code picks its line.
    static const std::string& LineOf(const std::string& code) { return network::LineByLetter(code[0]).nameJ; }
    static const std::string& NameOf(const std::string& code) { return network::StationByCode(code).nameJ; }
    static std::string CaptionOf(const std::string& code) {
        const auto& s = network::StationByCode(code);
        return s.nameJ + " - " + s.nameE;
    }
};

// Links a station code to the main form's click handler and menu item through member pointers, so
// a single loop can drive every station.
struct Handler {
    const char* code;
    void (TMainForm1::*click)(TObject*);
    TMenuItem* TMainForm1::*item;
};

// VELKARO_STATION_CODES expands the row macro once per code. Each expansion stringizes the code
// and pastes it into SN_<code>Click and SN_<code>, so adding a code to that list adds a row here.
const Handler kHandlers[] = {
#define VELKARO_HANDLER_ROW(c) {#c, &TMainForm1::SN_##c##Click, &TMainForm1::SN_##c},
    VELKARO_STATION_CODES(VELKARO_HANDLER_ROW)
#undef VELKARO_HANDLER_ROW
};

TEST_F(StationSelectionTest, EveryMenuItemLoadsItsStationOnce) {
    // The 36 codes are the 13 on line A, 7 on H and 16 on N, matching MenuStructure.
    ASSERT_EQ(std::size(kHandlers), 36u);
    for (const Handler& h : kHandlers) {
        SCOPED_TRACE(h.code);
        loads.clear();
        TMenuItem* item = f->*h.item;
        EXPECT_EQ(item->Caption().ToUtf8(), CaptionOf(h.code));
        // The item itself is clicked rather than its handler being called, so the recorded sender
        // must be the item.
        item->Click();
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].rosen, LineOf(h.code));
        EXPECT_EQ(loads[0].eki, NameOf(h.code));
        EXPECT_EQ(loads[0].sender, item);
    }
}

TEST_F(StationSelectionTest, InterchangeHasOneNameOnTwoLines) {
    // A09 and H01 carry the same station name, and each load must still carry its own line.
    f->SN_A09Click(nullptr);
    f->SN_H01Click(nullptr);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].eki, loads[1].eki);
    EXPECT_EQ(loads[0].rosen, network::LineByLetter('A').nameJ);
    EXPECT_EQ(loads[1].rosen, network::LineByLetter('H').nameJ);
}

TEST_F(StationSelectionTest, MenuStructure) {
    // The popup holds the map chooser, a separator and the three line menus.
    ASSERT_EQ(f->PopupMenu1->Count(), 5);
    EXPECT_EQ(f->PopupMenu1->Items(0), f->SN_00);
    EXPECT_EQ(f->SN_00->Caption().ToUtf8(), "[路線図] から選択する");
    EXPECT_TRUE(f->SN_01->IsSeparator());
    const std::pair<TMenuItem*, char> lines[] = {{f->SN_A, 'A'}, {f->SN_H, 'H'}, {f->SN_N, 'N'}};
    for (auto [menu, letter] : lines) {
        const network::Line& l = network::LineByLetter(letter);
        EXPECT_EQ(menu->Caption().ToUtf8(), l.menuCaption);
        ASSERT_EQ(menu->Count(), static_cast<int>(l.stations.size()));
        for (int i = 0; i < menu->Count(); ++i)
            EXPECT_EQ(menu->Items(i)->Caption().ToUtf8(), CaptionOf(l.stations[i].code));
    }
    EXPECT_EQ(f->SN_A->Count(), 13);
    EXPECT_EQ(f->SN_H->Count(), 7);
    EXPECT_EQ(f->SN_N->Count(), 16);
}

TEST_F(StationSelectionTest, MapHotSpotsLieOverTheirStations) {
    std::vector<std::pair<std::string, THotSpot*>> spots = {
#define VELKARO_SPOT_ROW(c) {#c, MapForm1->c},
        VELKARO_MAP_CODES(VELKARO_SPOT_ROW)
#undef VELKARO_SPOT_ROW
    };
    // There are 35 spots for 36 codes, and H01 must not be among them.
    ASSERT_EQ(spots.size(), 35u);
    std::vector<QRect> rects;
    // Every spot must be 10 by 10, contain its station's map point, lie inside the 640 by 640
    // picture, use the station caption as its hint and overlap no earlier spot.
    for (auto& [code, spot] : spots) {
        SCOPED_TRACE(code);
        EXPECT_NE(code, "H01");
        const auto& s = network::StationByCode(code);
        QRect r(spot->Left(), spot->Top(), spot->Width(), spot->Height());
        EXPECT_EQ(r.size(), QSize(10, 10));
        EXPECT_TRUE(r.contains(s.mapX, s.mapY));
        EXPECT_TRUE(QRect(0, 0, 640, 640).contains(r));
        EXPECT_EQ(spot->Hint().ToUtf8(), CaptionOf(code));
        for (const QRect& o : rects) EXPECT_FALSE(o.intersects(r));
        rects.push_back(r);
    }
    // The picture and the 35 spots are all the window holds: none for H01.
    int children = 0;
    for (QObject* o : MapForm1->Widget()->children())
        if (qobject_cast<QWidget*>(o)) ++children;
    // The map holds 36 child widgets: the picture plus the 35 spots.
    EXPECT_EQ(children, 36);
    EXPECT_EQ(MapForm1->Caption().ToUtf8(), "◆ TALVENOR SUBWAY MAP");
    EXPECT_TRUE(MapForm1->Visible());
}

TEST_F(StationSelectionTest, AnyButtonOnAHotSpotLoadsOnPress) {
    // The load happens on the press itself, whatever button is used, and the sender is the spot.
    for (TMouseButton b : {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle}) {
        loads.clear();
        MapForm1->N05->MousePress(b, 4 | 1, 3, 7);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].eki, NameOf("N05"));
        EXPECT_EQ(loads[0].rosen, LineOf("N05"));
        EXPECT_EQ(loads[0].sender, MapForm1->N05);
    }
    // A double click is two presses: two loads. The map stays open.
    loads.clear();
    MapForm1->A09->MousePress(TMouseButton::mbLeft, 0, 5, 5);
    MapForm1->A09->MousePress(TMouseButton::mbLeft, 0, 5, 5);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].rosen, LineOf("A09"));
    EXPECT_TRUE(MapForm1->Visible());
}

// The press shows the main window before the load and brings it in front of
// the map, whether it was hidden or behind the map.
TEST_F(StationSelectionTest, AHotSpotPressBringsTheMainWindowForward) {
    f->OnShow = nullptr; // the window's first showing has tests of its own
    bool shownAtLoad = false;
    // Button0's click is replaced so the test can record whether the main window was already
    // visible when the load began.
    f->Button0->OnClick = [&](TObject*) { shownAtLoad = f->Widget()->isVisible(); };
    for (bool mainShownBefore : {false, true}) {
        SCOPED_TRACE(mainShownBefore ? "behind the map" : "hidden");
        if (mainShownBefore) f->Show();
        else f->Hide();
        MapForm1->Show();
        QCoreApplication::processEvents();
        // The map must be the active window before the press, so that the later check shows the
        // press moved activation to the main window.
        ASSERT_EQ(QApplication::activeWindow(), MapForm1->Widget());
        shownAtLoad = false;
        MapForm1->N05->MousePress(TMouseButton::mbLeft, 0, 5, 5);
        EXPECT_TRUE(shownAtLoad);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->Widget()->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), f->Widget());
        EXPECT_TRUE(MapForm1->Widget()->isVisible());
    }
}

TEST_F(StationSelectionTest, NeighbourButtons) {
    // NowRosen supplies the line for any load these neighbour clicks start.
    f->NowRosen = "line";
    struct Case {
        TColor color;
        const char* caption;
        bool loads;
    } cases[] = {{clBlack, "east", true}, {0xC0C0C0, "east", false}, {clBlack, "", false}, {clBlue, "east", false}};
    for (const Case& c : cases) {
        for (bool next : {false, true}) {
            loads.clear();
            TLabel* label = next ? f->Info00_05 : f->Info00_03;
            label->setFontColor(c.color);
            label->setCaption(c.caption);
            // Info00_11 acts on the next-station label Info00_05, and Info00_10 acts on the
            // previous-station label Info00_03.
            if (next) f->Info00_11Click(f->Info00_11);
            else f->Info00_10Click(f->Info00_10);
            ASSERT_EQ(loads.size(), c.loads ? 1u : 0u);
            if (c.loads) {
                EXPECT_EQ(loads[0].eki, "east");
                EXPECT_EQ(loads[0].rosen, "line");
            }
        }
    }
}

TEST_F(StationSelectionTest, TransferListTakesLineAndStation) {
    TMultiColComboBox* box = f->MultiColComboBox1;
    box->Add({AnsiString::FromUtf8("暁線"), AnsiString::FromUtf8("港"), "x"});
    box->Add({AnsiString::FromUtf8("星空線"), AnsiString::FromUtf8("港"), AnsiString::FromUtf8("乗り換え")});
    box->setItemIndex(1);
    // TargetColumn is set to 2 to show that the change still takes the line from column 0 and the
    // station from column 1, and that it leaves TargetColumn at 0 afterwards.
    box->TargetColumn = 2;
    f->MultiColComboBox1Change(box);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].rosen, "星空線");
    EXPECT_EQ(loads[0].eki, "港");
    EXPECT_EQ(loads[0].sender, box);
    EXPECT_EQ(box->TargetColumn, 0);
}

TEST_F(StationSelectionTest, TransferListChangesOnAKeyStepWithTheFocusButNotOnTheWheel) {
    TMultiColComboBox* box = f->MultiColComboBox1;
    box->Add({"A", "one", "x"});
    box->Add({"B", "two", "y"});
    box->setItemIndex(0);
    QWidget* w = box->Widget();
    // Sends a single downward wheel step, with a negative delta, at a point inside the box.
    auto wheel = [w] {
        const QPointF at(5, 5);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &e);
    };
    // The wheel changes neither the selection nor loads, whether or not the box has focus.
    ASSERT_FALSE(w->hasFocus());
    wheel();
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_TRUE(loads.empty());

    f->OnShow = nullptr; // the window only needs to be there to hold the focus
    f->Widget()->show();
    f->Widget()->activateWindow();
    w->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->hasFocus());
    wheel();
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_TRUE(loads.empty());
    // From row 0 the first Down key moves to row 1 and loads it, and the second finds no row
    // below.
    for (int key : {Qt::Key_Down, Qt::Key_Down}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    EXPECT_EQ(box->ItemIndex(), 1);
    ASSERT_EQ(loads.size(), 1u) << "a step past the last row changes nothing";
    EXPECT_EQ(loads[0].rosen, "B");
    EXPECT_EQ(loads[0].eki, "two");
    EXPECT_EQ(loads[0].sender, box);
}

TEST_F(StationSelectionTest, MapButtonShowsTheClosedMapAndTheClockDoesNothing) {
    // SN_00Click reopens a closed map, and the clock click must not start a load.
    MapForm1->Close();
    EXPECT_FALSE(MapForm1->Visible());
    f->SN_00Click(f->SN_00);
    EXPECT_TRUE(MapForm1->Visible());
    f->Clock1Click(nullptr);
    EXPECT_TRUE(loads.empty());
}

} // namespace
