// Platform tiles, layout codes and timetable captions of the station view.
#include "ViewFixture.h"

#include "ImageList.h"
#include "OutlookBar.h"
#include "PictureButton.h"
#include "ProgressBar.h"
#include "ScrollBox.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <array>
#include <map>

namespace {

using fixture::Row;

// Builds one station row: `home` is the layout code, and `s1`/`s2` are the STRUCT1/STRUCT2 digit
// strings, one place per digit, for platforms 1 and 2. Line names, the directions 西方面/東方面 and the
// numbers 1/2 are fixed. The defaults give four places on the first platform and two on the
// second.
Row Station(const std::string& home, const std::string& s1 = "0119", const std::string& s2 = "09") {
    return {
        {"ROSEN_J", "暁線"}, {"ROSEN_E", "Akatsuki Line"}, {"EKI_J", "駅"},  {"STRUCT1", s1},      {"STRUCT2", s2},
        {"HOME", home},      {"HOMEN1", "西方面"},         {"NORIBA1", "1"}, {"HOMEN2", "東方面"}, {"NORIBA2", "2"}};
}

class PlatformLayoutTest : public ViewTest {
protected:
    // Selects the row, draws the tiles, applies the layout code, runs Button1Click and writes the
    // captions, in that order. The captions step reads the sign numbers that the layout step
    // wrote.
    void Load(int row) {
        Row(row);
        f->DrawPlatformTiles();
        f->ApplyPlatformLayout();
        f->Button1Click(f->Button1);
        f->SetTimetableCaptions();
    }
    // `k` counts from 1; in the layout cases label 1 is the line, 2 the direction and 3 the
    // platform number.
    std::string Sign(int n, int k) { return f->Track(n).SignLabels[k - 1]->Caption().ToUtf8(); }
    std::string Page(int n) { return f->Track(n).Page->Caption().ToUtf8(); }
    // Through the real station loader: a station named badName that breaks the
    // load, then a good one named "良"; the bad one is chosen.
    void StartWithBadStation(fixture::Row bad, const char* badName) {
        // The bad row comes first; the good row is layout 片1 with STRUCT1 "0449", four places, so
        // 600 px once loaded.
        WriteTiles();
        bad["EKI_J"] = badName;
        auto good = Station("片1", "0449", "09");
        good["EKI_J"] = "良";
        db.Station(bad).Station(good);
        db.Train({{"ROSEN_J", "暁線"}, {"IMAGE", "T"}});
        Start();
        // Wires the Button0 click to Button0Click, so Click() below runs the station load for
        // NowRosen/NowEki.
        f->Button0->OnClick = [this](TObject* s) { f->Button0Click(s); };
        f->S02->setChecked(false); // no voice window without the start-up
        // NowRosen and NowEki pick the row that Button0 loads; NowEki is switched to "良" later for
        // the good load.
        f->NowRosen = AnsiString::FromUtf8("暁線");
        f->NowEki = AnsiString::FromUtf8(badName);
    }
};

// STRUCT1 "04567892" has 8 places, 8 × 150 = 1200 px; STRUCT2 "3" has one, 150 px; the track panel
// is 1200 + 100 = 1300 px.
TEST_F(PlatformLayoutTest, TilesByDigitAndWidths) {
    WriteTiles();
    db.Station(Station("両", "04567892", "3"));
    Start();
    Row(0);
    f->DrawPlatformTiles();
    std::vector<int> drawn;
    // TileAt gives the image drawn at place k, or -1 where the magenta surface shows through.
    for (int k = 0; k < 8; ++k) drawn.push_back(TileAt(f->iHome01, k));
    // 2 and 3 draw nothing: the surface keeps its magenta there.
    EXPECT_EQ(drawn, (std::vector<int>{0, 4, 5, 6, 7, 8, 9, -1}));
    EXPECT_EQ(f->Home01->Width(), 1200);
    EXPECT_EQ(f->Home02->Width(), 150);
    EXPECT_EQ(f->Panel03->Width(), 1300);
    // Drawing alone leaves both platforms hidden; they are shown only by ApplyPlatformLayout.
    EXPECT_FALSE(f->Home01->Visible());
    EXPECT_FALSE(f->Home02->Visible());
    // x = 1300 lies past the 1200 px drawn, so the surface there keeps its magenta.
    EXPECT_EQ(f->iHome01->Bitmap().pixel(1300, 30) & 0xFFFFFF, 0xFF00FFu);
}

TEST_F(PlatformLayoutTest, DigitOneDrawsBySevenths) {
    WriteTiles();
    // 26 × 150 = 3900 px, and the empty STRUCT2 gives a second platform of width 0.
    db.Station(Station("両", std::string(26, '1'), "")); // 26 places fill the 4000 px surface
    Start();
    Row(0);
    // Each draw of R(7) gives images 1,1,1,2,2,3,10.
    const int byDraw[7] = {1, 1, 1, 2, 2, 3, 10};
    std::map<int, int> counts;
    // Each round seeds, predicts the 26 draws, then reseeds the same value before drawing, so each
    // '1' place must take exactly one R(7) in place order.
    for (int round = 0; round < 270; ++round) {
        Random::SetSeed(1000 + round);
        std::vector<int> expected;
        for (int i = 0; i < 26; ++i) expected.push_back(byDraw[R(7)]);
        Random::SetSeed(1000 + round);
        f->DrawPlatformTiles();
        for (int k = 0; k < 26; ++k) {
            int tile = TileAt(f->iHome01, k);
            ASSERT_EQ(tile, expected[static_cast<size_t>(k)]) << "round " << round << " place " << k;
            ++counts[tile];
        }
    }
    // 7020 draws: shares 3/7, 2/7, 1/7, 1/7 within a few percent.
    EXPECT_NEAR(counts[1], 3009, 150);
    EXPECT_NEAR(counts[2], 2006, 150);
    EXPECT_NEAR(counts[3], 1003, 100);
    EXPECT_NEAR(counts[10], 1003, 100);
    EXPECT_EQ(f->Home02->Width(), 0);
}

// Row 0 "0449" draws 0, 4, 4, 9. Row 1 "1231" then draws a random image at places 0 and 3 and
// nothing at places 1 and 2.
TEST_F(PlatformLayoutTest, SkippedPlacesKeepTheEarlierPicture) {
    WriteTiles();
    db.Station(Station("両", "0449", "")).Station(Station("両", "1231", ""));
    Start();
    Row(0);
    f->DrawPlatformTiles();
    Row(1);
    f->DrawPlatformTiles();
    // A '1' place picks from 1, 2, 3 and 10, never 0 or 9, so the first picture has been replaced.
    EXPECT_NE(TileAt(f->iHome01, 0), 0);
    EXPECT_EQ(TileAt(f->iHome01, 1), 4);
    EXPECT_EQ(TileAt(f->iHome01, 2), 4);
    EXPECT_NE(TileAt(f->iHome01, 3), 9);
    // Four places: 600 px, and the panel is 600 + 100.
    EXPECT_EQ(f->Home01->Width(), 600);
    EXPECT_EQ(f->Panel03->Width(), 700);
}

TEST_F(PlatformLayoutTest, EmptyStructGivesNoPlatform) {
    WriteTiles();
    db.Station(Station("両", "", ""));
    Start();
    Load(0);
    EXPECT_EQ(f->Home01->Width(), 0);
    EXPECT_EQ(f->Home02->Width(), 0);
    // No places: both platforms are 0 px and the panel keeps only its 100 px margin.
    EXPECT_EQ(f->Panel03->Width(), 100);
}

TEST_F(PlatformLayoutTest, NonDigitStopsWithTheConversionError) {
    WriteTiles();
    // Row 0 "04 9" fails at the space after drawing 0 and 4; row 1 "0４" fails at its full-width
    // digit.
    db.Station(Station("両", "04 9", "09")).Station(Station("両", "0４", ""));
    Start();
    Row(0);
    EXPECT_FALSE(RunHandler([&] { f->DrawPlatformTiles(); }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "' ' は整数ではありません");
    // The places before the bad character are already drawn when the error stops the draw.
    EXPECT_EQ(TileAt(f->iHome01, 0), 0);
    EXPECT_EQ(TileAt(f->iHome01, 1), 4);
    EXPECT_FALSE(f->Home01->Visible());
    EXPECT_FALSE(f->Home02->Visible());
    // One byte of a double-byte character stops it as well; the program goes on.
    Row(1);
    EXPECT_FALSE(RunHandler([&] { f->DrawPlatformTiles(); }));
    EXPECT_EQ(errors.size(), 2u);
    // The same row fails again in the same way, so a failed draw leaves nothing that blocks the
    // next one.
    Row(0);
    EXPECT_FALSE(RunHandler([&] { f->DrawPlatformTiles(); }));
    EXPECT_EQ(errors.size(), 3u);
}

// A control is at most 16777215 px wide: the track panel (first platform + 100)
// allows 111847 places, the second platform 111848.
TEST_F(PlatformLayoutTest, PlatformsUpToTheWidestControl) {
    // 111847 × 150 + 100 = 16777150 fits the limit, and one more place gives 16777300. The second
    // platform has no margin: 111848 × 150 = 16777200, while 111849 gives 16777350.
    struct Case {
        size_t places1, places2;
        const char* error; // empty: drawn
    };
    const Case cases[] = {
        {111847, 1, ""},
        {111848, 1, "STRUCT1 のホームが長すぎます: 111848 区画 (最大 111847 区画)"},
        {1, 111848, ""},
        {1, 111849, "STRUCT2 のホームが長すぎます: 111849 区画 (最大 111848 区画)"},
    };
    WriteTiles();
    db.Station(Station("両", "0119", "09"));
    // Row 0 is the reference station, and rows 1 to 4 follow the cases in order.
    for (const auto& c : cases) db.Station(Station("両", std::string(c.places1, '4'), std::string(c.places2, '4')));
    Start();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        // Each case first draws the reference ("0119"/"09": 600 px, 300 px, panel 700, first tile
        // 0), so a refusal can be told from a draw.
        Row(0);
        f->DrawPlatformTiles();
        errors.clear();
        Row(static_cast<int>(i + 1));
        const bool drawn = RunHandler([&] { f->DrawPlatformTiles(); });
        EXPECT_EQ(drawn, *c.error == 0);
        EXPECT_FALSE(f->Home01->Visible());
        if (drawn) {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(f->Home01->Width(), static_cast<int>(c.places1 * 150));
            EXPECT_EQ(f->Home02->Width(), static_cast<int>(c.places2 * 150));
            EXPECT_EQ(f->Panel03->Width(), static_cast<int>(c.places1 * 150 + 100));
            EXPECT_EQ(TileAt(f->iHome01, 0), 4);
        } else {
            EXPECT_EQ(errors, std::vector<std::string>{c.error});
            // Refused before any drawing: the previous station's platforms stay.
            EXPECT_EQ(f->Home01->Width(), 600);
            EXPECT_EQ(f->Home02->Width(), 300);
            EXPECT_EQ(f->Panel03->Width(), 700);
            EXPECT_EQ(TileAt(f->iHome01, 0), 0);
            EXPECT_EQ(TileAt(f->iHome02, 0), 0);
        }
    }
}

TEST_F(PlatformLayoutTest, MissingTileIsAnErrorOfTheLoad) {
    // Layout code 両 with the default "0119"; the error names Tile10.png.
    WriteTiles(10); // no Tile10
    db.Station(Station("両"));
    Start();
    Row(0);
    EXPECT_FALSE(RunHandler([&] { f->DrawPlatformTiles(); }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Tile10.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("を読み込めません"), std::string::npos);
    // Once the file is there, the next load takes all tiles.
    WriteTiles();
    // The same call succeeds once the file exists, so a failed load is tried again rather than
    // remembered.
    EXPECT_TRUE(RunHandler([&] { f->DrawPlatformTiles(); }));
    // Eleven images: Tile0 to Tile10.
    EXPECT_EQ(f->ImageList0->Count(), 11);
}

struct LayoutCase {
    const char* code;
    bool home2;
    std::array<bool, 4> shown;
    // -1 means the test expects the value that was there before the load.
    std::array<int, 4> runsRight; // 1 true, 0 false, -1 kept
    // Set 1 writes the line, 西方面 and "1"; set 2 writes the line, 東方面 and "2".
    std::array<int, 4> labelSet;  // label set written on sign n, 0 none
};

// Tracks 1 to 4 in each array. For example, 両 shows tracks 2 and 3: track 2 runs left with set 1
// and track 3 runs right with set 2, while tracks 1 and 4 are hidden and keep their flags.
const LayoutCase kCases[] = {
    {"両", true, {false, true, true, false}, {-1, 0, 1, -1}, {0, 1, 2, 0}},
    {"島1", false, {true, true, false, false}, {0, 1, -1, -1}, {1, 2, 0, 0}},
    {"島2", true, {true, true, true, true}, {0, 0, 1, 1}, {0, 0, 0, 0}},
    {"島3", true, {true, false, true, true}, {0, 0, 0, 1}, {0, 0, 0, 0}},
    {"島4", true, {true, true, false, true}, {0, 0, 0, 1}, {0, 0, 0, 0}},
    {"片1", true, {true, false, true, false}, {0, -1, 1, -1}, {1, 0, 2, 0}},
    {"片2", true, {false, true, false, true}, {-1, 0, -1, 1}, {0, 1, 0, 2}},
    {"片3", true, {true, false, false, true}, {0, -1, -1, 1}, {1, 0, 0, 2}},
    {"単1", false, {true, false, false, false}, {0, -1, -1, -1}, {1, 0, 0, 0}},
};

TEST_F(PlatformLayoutTest, EveryLayoutCode) {
    WriteTiles();
    for (const LayoutCase& c : kCases) db.Station(Station(c.code));
    Start();
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const LayoutCase& c = kCases[i];
        SCOPED_TRACE(c.code);
        // Each code runs from both starting flags and from stale labels, so kept values and
        // unwritten labels show up as "before" and the old text.
        for (bool before : {false, true}) {
            for (int n = 1; n <= 4; ++n) {
                *f->Track(n).RunsRight = before;
                f->Track(n).SignLabels[0]->setCaption("old line");
                f->Track(n).SignLabels[1]->setCaption("old way");
                f->Track(n).SignLabels[2]->setCaption("9");
            }
            Row(static_cast<int>(i));
            f->DrawPlatformTiles();
            f->ApplyPlatformLayout();
            f->SetTimetableCaptions();
            // Every code in the table shows the first platform; only 島1 and 単1 hide the second.
            EXPECT_TRUE(f->Home01->Visible());
            EXPECT_EQ(f->Home02->Visible(), c.home2);
            for (int n = 1; n <= 4; ++n) {
                SCOPED_TRACE(n);
                const bool shown = c.shown[n - 1];
                EXPECT_EQ(f->Track(n).Rail->Visible(), shown);
                EXPECT_EQ(f->Track(n).Train->Visible(), shown);
                EXPECT_EQ(f->Track(n).Sign->Visible(), shown);
                EXPECT_EQ(f->Track(n).Board->Visible(), shown);
                const int rr = c.runsRight[n - 1];
                EXPECT_EQ(*f->Track(n).RunsRight, rr < 0 ? before : rr == 1);
                const int set = c.labelSet[n - 1];
                EXPECT_EQ(Sign(n, 1), set ? "暁線 Akatsuki Line" : "old line");
                EXPECT_EQ(Sign(n, 2), set == 1 ? "西方面" : set == 2 ? "東方面" : "old way");
                EXPECT_EQ(Sign(n, 3), set == 1 ? "1" : set == 2 ? "2" : "9");
                // A shown sign titles its page with the number it shows.
                EXPECT_EQ(Page(n), shown ? "時刻表(" + Sign(n, 3) + "番線)" : "-");
            }
        }
    }
}

// Row 0 (片2) sets a known state. Rows 1 to 6 hold codes that differ from a valid one by a space, a
// full-width digit, an unknown or missing number, or that are empty.
TEST_F(PlatformLayoutTest, CodesThatMatchNothingChangeNothing) {
    WriteTiles();
    db.Station(Station("片2"));
    for (const char* code : {"", "島 1", "島１", "両 ", "片4", "島"}) db.Station(Station(code));
    Start();
    Row(0);
    f->DrawPlatformTiles();
    f->ApplyPlatformLayout();
    for (int row = 1; row <= 6; ++row) {
        Row(row);
        f->DrawPlatformTiles();
        f->ApplyPlatformLayout();
        // Both platforms end hidden even though 片2 had shown them, while tracks, flags and labels
        // stay as 片2 left them.
        EXPECT_FALSE(f->Home01->Visible());
        EXPECT_FALSE(f->Home02->Visible());
        for (int n = 1; n <= 4; ++n) {
            const bool shown = n == 2 || n == 4;
            EXPECT_EQ(f->Track(n).Sign->Visible(), shown);
            EXPECT_EQ(f->Track(n).Rail->Visible(), shown);
        }
        EXPECT_FALSE(f->RunsRight2);
        EXPECT_TRUE(f->RunsRight4);
        EXPECT_EQ(Sign(4, 2), "東方面");
    }
}

// 片2 gives RunsRight2 false and RunsRight4 true. 両 then sets RunsRight2 false and RunsRight3 true
// and keeps RunsRight4, yet it sets the visibility of all four tracks.
TEST_F(PlatformLayoutTest, FlagsNotNamedKeepTheLastStation) {
    WriteTiles();
    db.Station(Station("片2")).Station(Station("両"));
    Start();
    Load(0);
    Load(1);
    EXPECT_FALSE(f->RunsRight2);
    EXPECT_TRUE(f->RunsRight3);
    EXPECT_TRUE(f->RunsRight4);
    EXPECT_TRUE(f->Track(2).Sign->Visible());
    EXPECT_TRUE(f->Track(3).Sign->Visible());
    EXPECT_FALSE(f->Track(4).Sign->Visible());
}

TEST_F(PlatformLayoutTest, SingleTrackCaptions) {
    WriteTiles();
    auto row = Station("単1");
    row["NORIBA1"] = "7";
    db.Station(row);
    Start();
    Load(0);
    EXPECT_FALSE(f->Home02->Visible());
    // NORIBA1 "7" reaches the page title through the sign label that 単1 writes on track 1; the
    // other three tracks are hidden.
    EXPECT_EQ(Page(1), "時刻表(7番線)");
    EXPECT_EQ(Page(2), "-");
    EXPECT_EQ(Page(3), "-");
    EXPECT_EQ(Page(4), "-");
}

TEST_F(PlatformLayoutTest, PagesStartWithTheirFormCaptions) {
    Start();
    EXPECT_EQ(Page(1), "時刻表１");
    EXPECT_EQ(Page(4), "時刻表４");
    EXPECT_EQ(f->GradBox1->Caption().ToUtf8(), "B1F (-7m)");
    // Before any station is loaded, the panel keeps its 3100 px form width.
    EXPECT_EQ(f->Panel03->Width(), 3100);
}

TEST_F(PlatformLayoutTest, TimetablePanesFollowTheStationRow) {
    auto a = Station("両");
    a["ZIKOKU1"] = "legend\r\nx\r\n06:A00\r\n";
    auto b = Station("両");
    b["ZIKOKU1"] = "other\r\n";
    db.Station(a).Station(b);
    Start();
    Row(0);
    // Line index 2 is the third line of ZIKOKU1, with the CR/LF pairs split into lines.
    EXPECT_EQ(f->DBMemo1->Line(2).ToUtf8(), "06:A00");
    Row(1);
    EXPECT_EQ(f->DBMemo1->Line(0).ToUtf8(), "other");
    // The second row replaces the text outright; its trailing CR/LF adds no empty line.
    EXPECT_EQ(f->DBMemo1->LineCount(), 1);
}

// A line wider than the pane is cut at its edge: no horizontal scroll bar
// (nor the corner square it brings), only the vertical one.
TEST_F(PlatformLayoutTest, TimetablePaneScrollsUpAndDownOnly) {
    auto a = Station("両");
    // 150 characters make a line wider than the pane, and hours 05 to 23 make the text taller than
    // it.
    std::string text = std::string(150, 'L') + "\r\nx\r\n";
    for (int h = 5; h < 24; ++h) text += (h < 10 ? "0" : "") + std::to_string(h) + ":A00 A10 A20 A30 A40 A50\r\n";
    a["ZIKOKU1"] = text;
    db.Station(a);
    Start();
    // OnShow is cleared so that Show only puts the window on the screen.
    f->OnShow = nullptr;
    f->Show();
    Row(0);
    QCoreApplication::processEvents(); // the pane takes the row's text
    QCoreApplication::processEvents(); // and lays it out
    auto* pane = qobject_cast<QPlainTextEdit*>(f->DBMemo1->Widget());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->isVisible());
    ASSERT_EQ(pane->toPlainText().left(150), QString(150, 'L'));
    // The line must really be wider than the viewport, or a missing horizontal bar would prove
    // nothing.
    EXPECT_GT(pane->fontMetrics().horizontalAdvance(QString(150, 'L')), pane->viewport()->width());
    EXPECT_FALSE(pane->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(pane->verticalScrollBar()->isVisible());
    EXPECT_EQ(pane->width(), 412);
    // Viewport and vertical bar fill the whole 412 px, leaving no room for a corner square.
    EXPECT_EQ(pane->viewport()->width() + pane->verticalScrollBar()->width(), 412);
}

} // namespace

namespace {

// Through the real station loader: the bad byte ends the load with the
// standard error dialog, and the next load works.
TEST_F(PlatformLayoutTest, BadStructByteStopsTheLoadAndTheProgramGoesOn) {
    // STRUCT1 "01x9" fails at 'x' after drawing 0 and 1.
    StartWithBadStation(Station("両", "01x9", "09"), "壊");
    EXPECT_FALSE(RunHandler([&] { f->Button0->Click(); }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "'x' は整数ではありません");
    EXPECT_FALSE(f->Home01->Visible());
    EXPECT_EQ(Page(1), "時刻表１"); // the captions step never ran

    f->NowEki = AnsiString::FromUtf8("良");
    EXPECT_TRUE(RunHandler([&] { f->Button0->Click(); }));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(f->Home01->Visible());
    // The good station 片1 with "0449" is four places, 600 px, with image 4 at place 1. Track 1
    // carries set 1, so its page shows platform 1, while track 2 is hidden.
    EXPECT_EQ(f->Home01->Width(), 600);
    EXPECT_EQ(TileAt(f->iHome01, 1), 4);
    EXPECT_EQ(Page(1), "時刻表(1番線)");
    EXPECT_EQ(Page(2), "-");
}

// A layout far past the widest control (its width would not fit an int) ends
// the load with the error at the platform step; the next load works.
TEST_F(PlatformLayoutTest, OverlongPlatformStopsTheLoadAndTheProgramGoesOn) {
    // 14316558 × 150 = 2147483700, just past the int maximum 2147483647; one place fewer,
    // 2147483550, would fit.
    StartWithBadStation(Station("両", std::string(14316558, '4'), "09"), "長");
    EXPECT_FALSE(RunHandler([&] { f->Button0->Click(); }));
    EXPECT_EQ(errors, std::vector<std::string>{"STRUCT1 のホームが長すぎます: 14316558 区画 (最大 111847 区画)"});
    // The progress bar and scroll box keep the values they had when the load stopped.
    EXPECT_EQ(f->ProgressBar1->Position(), 11);
    EXPECT_EQ(f->ScrollBox1->Top(), -200);
    // The panel keeps its form width of 3100 px, and place 0 is not drawn with image 4.
    EXPECT_EQ(f->Panel03->Width(), 3100);
    EXPECT_NE(TileAt(f->iHome01, 0), 4);

    f->NowEki = AnsiString::FromUtf8("良");
    EXPECT_TRUE(RunHandler([&] { f->Button0->Click(); }));
    EXPECT_EQ(errors.size(), 1u);
    // 4 × 150 + 100 = 700, and the scroll box moves to 24 once the load completes.
    EXPECT_EQ(f->Panel03->Width(), 700);
    EXPECT_EQ(TileAt(f->iHome01, 1), 4);
    EXPECT_EQ(f->ScrollBox1->Top(), 24);
}

} // namespace
