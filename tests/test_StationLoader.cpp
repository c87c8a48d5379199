// The station loader on small fixture stations and on the whole sample network.
#include "StationFormFixture.h"

#include "ErrorDialog.h"
#include "Exception.h"
#include "HiTimer.h"
#include "MultiColComboBox.h"
#include "PictureButton.h"
#include "ProgressBar.h"
#include "ScrollBox.h"
#include "StationTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QWidget>

#include <filesystem>

using fixture::Lines;

namespace {

const std::string kTimetable = Lines({"HB:Harbor", "", "11:,HB30", "12:,HB10,HB40", "13:,HB05"});

// Fixture stations share names across lines, so the transfer list, the neighbour labels and the
// floor caption can be checked against known row orders. Load sets NowRosen and NowEki first
// because Button0Click reads them, and then runs the same click that every way of choosing a
// station runs.
class StationLoaderTest : public StationFormTest {
protected:
    // Line 赤線 (red): 駅一 (first), 駅二 (served by 青線 too), 駅三 (last).
    void AddNetwork() {
        db.Station({{"ROSEN_J", "青線"}, {"EKI_J", "駅二"}, {"EKI_E", "Ni"}, {"COLOR", "16711680"}});
        db.Station({{"ROSEN_J", "赤線"}, {"EKI_J", "駅一"}, {"EKI_E", "Ichi"}, {"COLOR", "255"}, {"FLOOR", "2"}});
        // The test expects RINSETU "隣A 無し,隣B" to yield 隣A and 隣B as neighbours, so the text after
        // the blank does not become part of a name. FLOOR -3 gives the caption "B3F (-17m)".
        db.Station({{"ROSEN_J", "赤線"},
                    {"EKI_J", "駅二"},
                    {"EKI_E", "Ni"},
                    {"COLOR", "255"},
                    {"FLOOR", "-3"},
                    {"RINSETU", "隣A 無し,隣B"},
                    {"ZIKOKU1", kTimetable},
                    {"P_ZIKOKU2", Lines({"12:,20"})}});
        db.Station({{"ROSEN_J", "赤線"}, {"EKI_J", "駅三"}, {"EKI_E", "San"}, {"COLOR", "255"}});
        db.Station({{"ROSEN_J", "緑線"}, {"EKI_J", "隣A"}});
        db.Station({{"ROSEN_J", "青線"}, {"EKI_J", "隣B"}});
        db.Station({{"ROSEN_J", "緑線"}, {"EKI_J", "隣B"}});
        // Only 赤線 gets a train with IMAGE a1000, and a load of 駅二 expects each of the four train
        // queries to hold exactly this one row.
        db.Train({{"ROSEN_J", "赤線"}, {"IMAGE", "a1000"}, {"TYPE", "Local"}, {"SOUND", "a1000"}});
        db.Train({{"ROSEN_J", "青線"}, {"IMAGE", "h200"}});
    }
    void Load(const std::string& line, const std::string& station) {
        form->NowRosen = AnsiString::FromUtf8(line);
        form->NowEki = AnsiString::FromUtf8(station);
        RunHandler([this] { form->Button0Click(nullptr); });
    }
    std::string Caption(TControl* c) { return c->Caption().ToUtf8(); }
    // Joins each row's columns with commas, so a three-column row reads "line,station,note". A
    // column that itself holds a comma cannot be told apart here, which is why
    // TransferListGivesBackTheNamesAsStored compares the columns one by one.
    std::vector<std::string> TransferRows() {
        std::vector<std::string> rows;
        for (int i = 0; i < form->MultiColComboBox1->Count(); ++i) {
            std::string row;
            for (const AnsiString& column : form->MultiColComboBox1->Row(i))
                row += (row.empty() ? "" : ",") + column.ToUtf8();
            rows.push_back(row);
        }
        return rows;
    }
    // Reads EKI_J where the load leaves Query0's cursor. That is the station actually shown, and
    // it can differ from NowEki.
    std::string CurrentStation() { return data->Query0->FieldAsString("EKI_J").ToUtf8(); }
    // These are the values a load leaves when it runs to its end. A load stopped by a timetable or
    // missing-table error instead leaves ScrollBox1 at -200 and the bar at 8 or 10.
    void ExpectUncovered() {
        EXPECT_EQ(form->ScrollBox1->Top(), 24);
        EXPECT_EQ(form->ProgressBar1->Position(), 16);
    }
};

TEST_F(StationLoaderTest, FirstStartWithEmptyNamesShowsAnEmptyStation) {
    AddNetwork();
    OpenForms();
    // Red is set before the load so the checks below prove that the load paints these colours
    // black again instead of keeping the earlier state.
    form->Info00_07->setBrushColor(clRed);
    form->Rail01->setPenColor(clRed);
    // Empty names match no station, yet the load reports no error and empties every label.
    Load("", "");
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (TLabel* l :
         {form->Info00_01, form->Info00_02, form->Info00_03, form->Info00_04, form->Info00_05, form->Info00_06})
        EXPECT_EQ(Caption(l), "");
    EXPECT_FALSE(form->Info00_04_1->Visible());
    EXPECT_FALSE(form->Info00_06_1->Visible());
    EXPECT_EQ(form->Info00_07->BrushColor(), clBlack);
    EXPECT_EQ(form->Info01_00->BrushColor(), clBlack);
    EXPECT_EQ(form->Rail01->PenColor(), clBlack);
    // With no station loaded, the caption and its colour are those of FLOOR -1 in FloorCaptions.
    EXPECT_EQ(Caption(form->GradBox1), "B1F (-7m)");
    EXPECT_EQ(form->GradBox1->TopColor(), 0x464646u);
    EXPECT_EQ(form->MultiColComboBox1->Count(), 0);
    EXPECT_EQ(form->MultiColComboBox1->ItemIndex(), -1);
    EXPECT_EQ(data->Memo1_1->Count(), 0);
    ExpectUncovered();
}

TEST_F(StationLoaderTest, StationOfTwoLinesWithNearbyStations) {
    AddNetwork();
    OpenForms();
    // Every track gets a moved train, set tags, a running timer and a cleared NoPassing flag, so
    // the checks after the load show that the load resets all four tracks.
    for (int n = 1; n <= 4; ++n) {
        form->Track(n).Train->setLeft(100);
        form->Track(n).Train->setTag(5);
        form->Track(n).Timer->setEnabled(true);
        *form->Track(n).NoPassing = false;
    }
    // At a fake 12:00:00 the next departure on track 1 is 12:10 and the one after it is 12:40.
    LocalTime::SetFake(12, 0, 0);
    Load("赤線", "駅二");
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Caption(form->Info00_01), "駅二");
    EXPECT_EQ(Caption(form->Info00_02), "Ni");
    EXPECT_EQ(Caption(form->Info00_03), "駅一");
    EXPECT_EQ(Caption(form->Info00_04), "Ichi");
    EXPECT_EQ(Caption(form->Info00_05), "駅三");
    EXPECT_EQ(Caption(form->Info00_06), "San");
    EXPECT_TRUE(form->Info00_04_1->Visible());
    EXPECT_TRUE(form->Info00_06_1->Visible());
    EXPECT_EQ(form->Info00_08->BrushColor(), 255u);
    EXPECT_EQ(form->Info04_00->BrushColor(), 255u);
    EXPECT_EQ(form->Rail04->PenColor(), 255u);
    EXPECT_EQ(Caption(form->GradBox1), "B3F (-17m)");
    EXPECT_EQ(form->GradBox1->TopColor(), 0x323232u);
    // Rows for the same name come first, in stored order, each noted as a platform of its line.
    // The RINSETU neighbours follow, one row for every line that has a station of that name, each
    // noted as adjacent to 駅二.
    EXPECT_EQ(TransferRows(),
              (std::vector<std::string>{"青線,駅二,(青線ホーム)", "赤線,駅二,(赤線ホーム)", "緑線,隣A,(駅二駅隣接)",
                                        "青線,隣B,(駅二駅隣接)", "緑線,隣B,(駅二駅隣接)"}));
    // Index 1 is the row of the current line 赤線.
    EXPECT_EQ(form->MultiColComboBox1->ItemIndex(), 1);
    EXPECT_FALSE(data->QueryA->Active());
    EXPECT_EQ(CurrentStation(), "駅二");
    // Each HB entry becomes a one-minute span ending at its minute, with Harbor taken from the
    // legend. For example, HB30 in hour 11 gives 11:29-11:30.
    EXPECT_EQ(Utf8(*data->Memo1_1), (std::vector<std::string>{"11:29-11:30 Harbor", "12:09-12:10 Harbor",
                                                              "12:39-12:40 Harbor", "13:04-13:05 Harbor"}));
    EXPECT_EQ(Caption(form->Info05_3), "12:10 Harbor");
    EXPECT_EQ(Caption(form->Info05_4), "12:40 Harbor");
    // P_ZIKOKU2 "12:,20" becomes a single passing time on track 2.
    EXPECT_EQ(Utf8(*data->Memo2_3), (std::vector<std::string>{"12:20"}));
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(data->TrainQueryOf(n)->RecordCount(), 1);
        EXPECT_EQ(data->TrainQueryOf(n)->FieldAsString("IMAGE").ToUtf8(), "a1000");
        EXPECT_FALSE(form->Track(n).Timer->Enabled());
        EXPECT_EQ(form->Track(n).Timer->Tag(), 0);
        EXPECT_EQ(form->Track(n).Train->Tag(), 0);
        EXPECT_TRUE(*form->Track(n).NoPassing);
    }
    EXPECT_EQ(form->Train01->Left(), -4000);
    ExpectUncovered();
    EXPECT_EQ(form->NowEki.ToUtf8(), "駅二");
}

TEST_F(StationLoaderTest, LineEndsEmptyTheNeighbourLabelsAndKeepTheirColours) {
    AddNetwork();
    OpenForms();
    Load("赤線", "駅二");
    // These colours show which labels the next load repaints. At 駅一 the empty previous-station
    // label keeps red, while the filled next-station label turns black.
    form->Info00_03->setFontColor(clRed);
    form->Info00_05->setFontColor(clRed);
    Load("赤線", "駅一");
    EXPECT_EQ(Caption(form->Info00_03), "");
    EXPECT_EQ(Caption(form->Info00_04), "");
    EXPECT_FALSE(form->Info00_04_1->Visible());
    EXPECT_EQ(form->Info00_03->FontColor(), clRed);
    EXPECT_EQ(Caption(form->Info00_05), "駅二");
    EXPECT_EQ(form->Info00_05->FontColor(), clBlack);
    EXPECT_TRUE(form->Info00_06_1->Visible());
    EXPECT_EQ(Caption(form->GradBox1), "2F (+6m)");
    EXPECT_EQ(CurrentStation(), "駅一");
    // 駅三 has no FLOOR, and the test expects the caption left by 駅一, just as FLOOR 0 does in
    // FloorCaptions.
    Load("赤線", "駅三");
    EXPECT_EQ(Caption(form->Info00_05), "");
    EXPECT_EQ(Caption(form->Info00_06), "");
    EXPECT_FALSE(form->Info00_06_1->Visible());
    EXPECT_TRUE(form->Info00_04_1->Visible());
    EXPECT_EQ(Caption(form->GradBox1), "2F (+6m)") << "FLOOR 0 keeps the previous caption";
    EXPECT_EQ(CurrentStation(), "駅三");
    EXPECT_TRUE(errors.empty());
}

TEST_F(StationLoaderTest, StationTheLineDoesNotHaveShowsTheLinesFirstStation) {
    AddNetwork();
    OpenForms();
    // 隣B is not on 赤線. The form shows the line's first station and leaves the cursor there, while
    // NowEki keeps the requested name and the transfer list is built for 隣B.
    Load("赤線", "隣B");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Caption(form->Info00_01), "駅一");
    EXPECT_EQ(CurrentStation(), "駅一");
    EXPECT_EQ(form->NowEki.ToUtf8(), "隣B");
    EXPECT_EQ(TransferRows(), (std::vector<std::string>{"青線,隣B,(青線ホーム)", "緑線,隣B,(緑線ホーム)"}));
    // No row belongs to 赤線, so the first row ends up selected.
    EXPECT_EQ(form->MultiColComboBox1->ItemIndex(), 0);
    ExpectUncovered();
}

// A loop line passes the station twice: of its two rows on the current line,
// the list shows the last one selected, wherever the first one stands.
TEST_F(StationLoaderTest, StationTwiceOnTheCurrentLineSelectsItsLastRow) {
    // 環状線 passes 駅二 twice with a 青線 row stored between the two passes, and 赤線 has 駅三 twice, stored
    // after 青線.
    db.Station({{"ROSEN_J", "環状線"}, {"EKI_J", "駅一"}});
    db.Station({{"ROSEN_J", "環状線"}, {"EKI_J", "駅二"}, {"EKI_E", "first pass"}});
    db.Station({{"ROSEN_J", "青線"}, {"EKI_J", "駅二"}});
    db.Station({{"ROSEN_J", "環状線"}, {"EKI_J", "駅二"}, {"EKI_E", "second pass"}});
    db.Station({{"ROSEN_J", "緑線"}, {"EKI_J", "駅二"}});
    db.Station({{"ROSEN_J", "青線"}, {"EKI_J", "駅三"}});
    db.Station({{"ROSEN_J", "赤線"}, {"EKI_J", "駅三"}, {"EKI_E", "first pass"}});
    db.Station({{"ROSEN_J", "赤線"}, {"EKI_J", "駅三"}, {"EKI_E", "second pass"}});
    OpenForms();
    struct Case {
        const char* line;
        const char* station;
        std::vector<std::string> rows;
        int selected;
    };
    // In each case the selection is the later of the two rows on the current line: index 2 rather
    // than 0 for 駅二, and index 2 rather than 1 for 駅三.
    const Case cases[] = {
        {"環状線",
         "駅二",
         {"環状線,駅二,(環状線ホーム)", "青線,駅二,(青線ホーム)", "環状線,駅二,(環状線ホーム)",
          "緑線,駅二,(緑線ホーム)"},
         2},
        {"赤線", "駅三", {"青線,駅三,(青線ホーム)", "赤線,駅三,(赤線ホーム)", "赤線,駅三,(赤線ホーム)"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        Load(c.line, c.station);
        ASSERT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(TransferRows(), c.rows);
        EXPECT_EQ(form->MultiColComboBox1->ItemIndex(), c.selected);
    }
    // A step down the closed list goes on from there: to the green line.
    Load("環状線", "駅二");
    // From index 2, one Down step selects index 3, the 緑線 row, and that change runs a load of it.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(form->MultiColComboBox1->Widget(), &down);
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(form->NowRosen.ToUtf8(), "緑線");
}

TEST_F(StationLoaderTest, FloorCaptions) {
    struct Case {
        int floor;
        std::string caption;
        TColor top;
    };
    // Above ground the height is 6 m per floor, from 0 m at 1F; for example, 3F is (3-1)*6 = +12
    // m. Below ground it runs from -7 m at B1F in 5 m steps to -32 m at B6F, and B7F is -40 m. The
    // top colour is 0xFF0000 above ground and darkens by 0x0A0A0A per basement level, starting
    // from 0x464646.
    const Case cases[] = {{3, "3F (+12m)", 0xFF0000},   {2, "2F (+6m)", 0xFF0000},    {1, "1F (0m)", 0xFF0000},
                          {-1, "B1F (-7m)", 0x464646},  {-2, "B2F (-12m)", 0x3C3C3C}, {-3, "B3F (-17m)", 0x323232},
                          {-4, "B4F (-22m)", 0x282828}, {-5, "B5F (-27m)", 0x1E1E1E}, {-6, "B6F (-32m)", 0x141414},
                          {-7, "B7F (-40m)", 0x0A0A0A}};
    for (const auto& c : cases)
        db.Station({{"ROSEN_J", "F"}, {"EKI_J", std::to_string(c.floor)}, {"FLOOR", std::to_string(c.floor)}});
    // Floors 0, 4 and -8 lie outside the table. Each one is loaded after every case to show that
    // it leaves both the caption and the colour as they were.
    for (int f : {0, 4, -8}) db.Station({{"ROSEN_J", "F"}, {"EKI_J", std::to_string(f)}, {"FLOOR", std::to_string(f)}});
    OpenForms();
    for (const auto& c : cases) {
        Load("F", std::to_string(c.floor));
        EXPECT_EQ(Caption(form->GradBox1), c.caption);
        EXPECT_EQ(form->GradBox1->TopColor(), c.top) << c.floor;
        for (int other : {0, 4, -8}) {
            Load("F", std::to_string(other));
            EXPECT_EQ(Caption(form->GradBox1), c.caption) << other << " keeps the caption";
            EXPECT_EQ(form->GradBox1->TopColor(), c.top) << other;
        }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(StationLoaderTest, NamesWithAnApostrophe) {
    // Apostrophes appear in the line, the station and the RINSETU value, and the loads must still
    // find each row without an error.
    db.Station({{"ROSEN_J", "O'Line"}, {"EKI_J", "St 'A'"}, {"EKI_E", "A"}, {"RINSETU", "Q'"}});
    db.Station({{"ROSEN_J", "O'Line"}, {"EKI_J", "B's"}, {"EKI_E", "B"}});
    db.Station({{"ROSEN_J", "X"}, {"EKI_J", "Q'"}});
    db.Train({{"ROSEN_J", "O'Line"}, {"IMAGE", "a1000"}});
    OpenForms();
    Load("O'Line", "B's");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Caption(form->Info00_02), "B");
    EXPECT_EQ(Caption(form->Info00_03), "St 'A'");
    // Query1 holds the single train row of O'Line.
    EXPECT_EQ(data->Query1->RecordCount(), 1);
    Load("O'Line", "St 'A'");
    EXPECT_EQ(TransferRows(), (std::vector<std::string>{"O'Line,St 'A',(O'Lineホーム)", "X,Q',(St 'A'駅隣接)"}));
}

TEST_F(StationLoaderTest, BadTimetableNumberStopsTheLoadWithoutRollingBack) {
    AddNetwork();
    // Track 2 of 壊線 has a good entry, HB20, before the bad entry HB1x.
    db.Station({{"ROSEN_J", "壊線"},
                {"EKI_J", "壊駅"},
                {"EKI_E", "Broken"},
                {"COLOR", "65280"},
                {"ZIKOKU1", kTimetable},
                {"ZIKOKU2", Lines({"HB:Harbor", "", "12:,HB20,HB1x"})}});
    OpenForms();
    Load("赤線", "駅二");
    // This marker line in track 3's memo shows whether a load that stops at track 2 ever reaches
    // track 3.
    data->Memo3_1->Add("previous");
    Load("壊線", "壊駅");
    ASSERT_EQ(errors, (std::vector<std::string>{"'1x' は整数ではありません"}));
    // Every step before the stop has already taken the new station: the captions, the rail colour,
    // the transfer list, and track 2 up to the bad entry.
    EXPECT_EQ(form->ScrollBox1->Top(), -200);
    EXPECT_EQ(form->ProgressBar1->Position(), 8);
    EXPECT_EQ(Caption(form->Info00_02), "Broken");
    EXPECT_EQ(form->Rail01->PenColor(), 65280u);
    EXPECT_EQ(TransferRows(), (std::vector<std::string>{"壊線,壊駅,(壊線ホーム)"}));
    EXPECT_EQ(Utf8(*data->Memo2_1), (std::vector<std::string>{"12:19-12:20 Harbor"}));
    EXPECT_EQ(data->Memo3_1->Count(), 1) << "later tracks keep the previous station's lines";
    EXPECT_EQ(data->Query1->FieldAsString("ROSEN_J").ToUtf8(), "赤線") << "train queries untouched";
}

TEST_F(StationLoaderTest, MissingTrainTableGivesTheEnginesError) {
    // This database is built without the Train table, so the forms are created by hand here
    // instead of through OpenForms.
    fixture::FixtureDb noTrain(false);
    noTrain.Station({{"ROSEN_J", "L"}, {"EKI_J", "S"}});
    noTrain.Use();
    app = std::make_unique<TApplication>();
    app->CreateForm(data);
    app->CreateForm(form);
    form->S02->setChecked(false);
    Load("L", "S");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no such table: Train"), std::string::npos) << errors[0];
    // The bar stops at 10 here, against 8 for the timetable error.
    EXPECT_EQ(form->ProgressBar1->Position(), 10);
    EXPECT_EQ(form->ScrollBox1->Top(), -200);
}

TEST_F(StationLoaderTest, TerminatingTrainsLeaveTheCursorOnTheLoadedStation) {
    // The only bad entry is XY1x in P's ZIKOKU3. Loading T still raises its error, and the test
    // requires the cursor to end on T with the completed-load values.
    db.Station({{"ROSEN_J", "L"}, {"EKI_J", "P"}, {"ZIKOKU3", Lines({"", "", "12:,XY30,XY1x"})}});
    db.Station({{"ROSEN_J", "L"},
                {"EKI_J", "T"},
                {"END", "XY"},
                {"CYAKU1", "3"},
                {"HATU1", "2"},
                {"CYAKU2", "1"},
                {"HATU2", "2"},
                {"RENRAKU_J", "乗り換え"}});
    db.Station({{"ROSEN_J", "L"}, {"EKI_J", "N"}, {"ZIKOKU1", Lines({"", "", "13:,XY05"})}});
    OpenForms();
    Load("L", "T");
    EXPECT_EQ(errors, (std::vector<std::string>{"'1x' は整数ではありません"}));
    EXPECT_EQ(Utf8(*data->Memo2_2), (std::vector<std::string>{"12:31-12:32"}));
    EXPECT_EQ(CurrentStation(), "T");
    // T's other columns can still be read from Query0 after the error.
    EXPECT_EQ(data->Query0->FieldAsString("RENRAKU_J").ToUtf8(), "乗り換え");
    ExpectUncovered();
}

TEST_F(StationLoaderTest, NamesThatWouldLeaveThePhotoFolderAreRefusedAtThePhotoStep) {
    db.Station({{"ROSEN_J", "L"}, {"EKI_J", "S"}});
    OpenForms();
    // The NUL case is built with an explicit length of 3, because a plain literal would stop at
    // the NUL. Each bad name gives exactly one error and still lets the load reach its completed
    // values.
    for (const std::string& bad :
         {std::string(".."), std::string("a/b"), std::string("a\\b"), std::string("a\0b", 3)}) {
        errors.clear();
        Load("L", bad);
        ASSERT_EQ(errors.size(), 1u) << bad;
        EXPECT_NE(errors[0].find("不正な名前です"), std::string::npos) << errors[0];
        ExpectUncovered();
    }
    errors.clear();
    // A bad line name is refused in the same way.
    Load("..", "S");
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(StationLoaderTest, MissingOrBrokenDatabaseIsAClearErrorAndTouchesNoFile) {
    AddNetwork();
    OpenForms();
    QTemporaryDir dir;
    const std::string missing = dir.path().toStdString() + "/none.db";
    const std::string text = dir.path().toStdString() + "/text.db";
    const QByteArray content = "not a database at all\n";
    {
        QFile f(QString::fromStdString(text));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // A path to a file that does not exist must give the not-found message and must not create the
    // file.
    TQuery::SetDatabasePath(missing);
    Load("赤線", "駅二");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("データベースファイルが見つかりません"), std::string::npos) << errors[0];
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
    // A text file gives the cannot-open message. It must stay exactly as written, and no other
    // file may appear next to it.
    TQuery::SetDatabasePath(text);
    Load("赤線", "駅二");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("データベースを開けません"), std::string::npos) << errors[1];
    QFile f(QString::fromStdString(text));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), content);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
}

TEST_F(StationLoaderTest, TransferListGivesBackTheNamesAsStored) {
    const std::string ring = "Ring Line", park = "Central Park", quoted = "\"Old\" Line, East", elm = "Elm \"Row\", 2";
    // This is the CSV form of elm: its quotes are doubled, and the field is quoted because it
    // holds a comma. The transfer list must show elm exactly as stored.
    const std::string nearby = "\"Elm \"\"Row\"\", 2\"";
    db.Station({{"ROSEN_J", ring}, {"EKI_J", park}, {"RINSETU", nearby}});
    db.Station({{"ROSEN_J", quoted}, {"EKI_J", park}, {"RINSETU", nearby}});
    db.Station({{"ROSEN_J", ring}, {"EKI_J", elm}});
    OpenForms();
    Load(ring, park);
    ASSERT_TRUE(errors.empty()) << errors.front();
    TMultiColComboBox* box = form->MultiColComboBox1;
    // Each column is compared whole, so the commas and quotes inside names must survive in the
    // line, station and note columns.
    const std::vector<std::vector<std::string>> rows = {{ring, park, "(" + ring + "ホーム)"},
                                                        {quoted, park, "(" + quoted + "ホーム)"},
                                                        {ring, elm, "(" + park + "駅隣接)"}};
    ASSERT_EQ(box->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        std::vector<std::string> row;
        for (const AnsiString& column : box->Row(i)) row.push_back(column.ToUtf8());
        EXPECT_EQ(row, rows[static_cast<size_t>(i)]);
    }
    // The user steps down the closed list: each row loads its own line and station.
    for (int i = 1; i < 3; ++i) {
        // Each Down step changes the selection and loads that row. The reload rebuilds the list,
        // so the index is back at 1 at the quoted line's park and at 0 at elm on ring.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(box->Widget(), &down);
        ASSERT_TRUE(errors.empty()) << errors.front();
        const auto& row = rows[static_cast<size_t>(i)];
        EXPECT_EQ(form->NowRosen.ToUtf8(), row[0]);
        EXPECT_EQ(form->NowEki.ToUtf8(), row[1]);
        EXPECT_EQ(Caption(form->Info00_01), row[1]);
        EXPECT_EQ(box->ItemIndex(), i == 1 ? 1 : 0) << "the reload selects the row of the loaded line";
    }
}

TEST_F(StationLoaderTest, StartWithoutTheStationTableNamesTheFileAndTheTable) {
    QTemporaryDir dir;
    const std::string empty = dir.path().toStdString() + "/empty.db";
    // Opening the file for writing creates it with zero bytes, and the temporary closes it again.
    QFile(QString::fromStdString(empty)).open(QIODevice::WriteOnly);
    fixture::FixtureDb foreign;
    // The Station and Train tables are dropped, leaving a database whose only table is Other.
    foreign.Exec("DROP TABLE Station; DROP TABLE Train; CREATE TABLE Other (x TEXT)");
    const std::string cwd = std::filesystem::current_path().string();
    struct Case {
        std::string path, message;
    };
    // A relative path is reported with the working folder put in front of it. The other two files
    // report the missing Station table, with the engine's message in brackets.
    const Case cases[] = {
        {"no-such-folder/Velkaro.db",
         "データベースファイルが見つかりません: " + cwd +
             "/no-such-folder/Velkaro.db\nデータベースは作業フォルダーから読み込まれます。"},
        {empty, "テーブル 'Station' がデータベースにありません: " + empty + " (no such table: Station)"},
        {foreign.Path(),
         "テーブル 'Station' がデータベースにありません: " + foreign.Path() + " (no such table: Station)"},
    };
    for (const Case& c : cases) {
        TQuery::SetDatabasePath(c.path);
        app = std::make_unique<TApplication>();
        try {
            // Creating the data module must throw EDatabaseError, so reaching ADD_FAILURE means no
            // error was raised.
            app->CreateForm(data);
            ADD_FAILURE() << c.path << ": no error";
        } catch (const EDatabaseError& e) { EXPECT_EQ(e.Message.ToUtf8(), c.message); }
    }
    // Neither the missing folder nor any extra file is created, and the empty file stays at zero
    // bytes.
    EXPECT_FALSE(std::filesystem::exists("no-such-folder"));
    EXPECT_EQ(std::filesystem::file_size(empty), 0u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
}

TEST_F(StationLoaderTest, EveryStationOfTheSampleNetworkLoads) {
    ASSERT_FALSE(SampleNetworkDir().empty());
    TQuery::SetDatabasePath(SampleNetworkDir() + "/Velkaro.db");
    app = std::make_unique<TApplication>();
    app->CreateForm(data);
    app->CreateForm(form);
    form->S02->setChecked(false);
    form->AppDir = AnsiString::FromUtf8(SampleNetworkDir());
    struct Time {
        int h, m;
        bool service;
    };
    // Three of these times fall within service and two at night. At night only the loaded station
    // itself is checked, not the boards.
    const Time times[] = {{6, 0, true}, {8, 15, true}, {12, 0, true}, {23, 50, false}, {0, 10, false}};
    for (const auto& t : times) {
        LocalTime::SetFake(t.h, t.m, 0);
        for (const auto& row : network::StationRows()) {
            errors.clear();
            Load(row.rosenJ, row.ekiJ);
            const std::string where = row.code + " at " + std::to_string(t.h) + ":" + std::to_string(t.m);
            ASSERT_TRUE(errors.empty()) << where << ": " << errors.front();
            EXPECT_EQ(CurrentStation(), row.ekiJ) << where;
            EXPECT_EQ(Caption(form->Info00_01), row.ekiJ) << where;
            ExpectUncovered();
            if (!t.service) continue;
            for (int n = 1; n <= 4; ++n) {
                // An arrival-only track (a terminus) has a timetable without departures.
                if (!form->Track(n).Board->Visible() || data->StopScheduleOf(n)->Count() == 0) continue;
                // A visible board with at least one departure must show a non-empty caption in its
                // second label.
                EXPECT_NE(Caption(form->Track(n).BoardLabels[1]), "") << where << " board " << n;
            }
        }
    }
}

} // namespace
