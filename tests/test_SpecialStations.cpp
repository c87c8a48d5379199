// The five special-station rules and the stations they leave alone.
#include "ViewFixture.h"

#include "Network.h"
#include "OutlookBar.h"
#include "Query.h"

namespace {

using fixture::Row;

// Looks up the Japanese station name for a code.
const std::string& J(const char* code) { return network::StationByCode(code).nameJ; }
const std::string& LineJ(char l) { return network::LineByLetter(l).nameJ; }
// Japanese and English line names joined by one space, as the first sign label of a track shows
// them.
std::string SignLine(char l) { return network::LineByLetter(l).nameJ + " " + network::LineByLetter(l).nameE; }

class SpecialStationsTest : public ViewTest {
protected:
    // The station row and one train row for each of lines A, H and N are written before Start.
    // Each train's IMAGE holds its line letter, so a track query's IMAGE shows whose trains that
    // track takes.
    void SetUp() override {
        ViewTest::SetUp();
        WriteTiles();
        db.Station({{"ROSEN_J", "x"}, {"STRUCT1", "09"}, {"HOME", "島2"}});
        for (char l : {'A', 'H', 'N'}) db.Train({{"ROSEN_J", LineJ(l)}, {"IMAGE", std::string(1, l)}});
        Start();
        EnsureStationSign(*f);
        Row(0);
        f->DrawPlatformTiles();
        f->ApplyPlatformLayout();
        // What the station sign step leaves: black neighbours on both sides.
        for (TLabel* l : {f->Info00_03, f->Info00_04, f->Info00_05, f->Info00_06}) {
            l->setFontColor(clBlack);
            l->setCaption("neighbour");
        }
        // Every track gets recognisable markers: a red rail, placeholder captions, the number "9"
        // and RunsRight false, with RunsRight3 true. A test can then tell which values the rules
        // rewrote and which they left.
        for (int n = 1; n <= 4; ++n) {
            f->Track(n).Rail->setPenColor(clRed);
            f->Track(n).SignLabels[0]->setCaption("line");
            f->Track(n).SignLabels[1]->setCaption("way");
            f->Track(n).SignLabels[2]->setCaption("9");
            *f->Track(n).RunsRight = false;
        }
        f->RunsRight3 = true;
    }
    // Sets the current line and station, then clicks Button1 and refreshes the timetable captions.
    // Each test reads the state those two calls leave.
    void Rules(const std::string& line, const std::string& station) {
        f->NowRosen = AnsiString::FromUtf8(line);
        f->NowEki = AnsiString::FromUtf8(station);
        f->Button1->Click();
        f->SetTimetableCaptions();
    }
    // k counts from 1, while SignLabels is indexed from 0.
    std::string Sign(int n, int k) { return f->Track(n).SignLabels[k - 1]->Caption().ToUtf8(); }
    // The third sign label of tracks 1 to 4, which holds the track number.
    std::vector<std::string> Numbers() { return {Sign(1, 3), Sign(2, 3), Sign(3, 3), Sign(4, 3)}; }
    // Confirms every marker set up for the tracks and neighbours survived, the boards stay shown
    // and no track query was opened.
    void ExpectUntouched() {
        EXPECT_EQ(f->Rail01->PenColor(), clRed);
        EXPECT_EQ(f->Info00_03->FontColor(), clBlack);
        EXPECT_EQ(f->Info00_05->FontColor(), clBlack);
        EXPECT_EQ(f->Info00_06->Caption().ToUtf8(), "neighbour");
        EXPECT_EQ(Numbers(), (std::vector<std::string>{"9", "9", "9", "9"}));
        EXPECT_FALSE(f->RunsRight2);
        EXPECT_TRUE(f->RunsRight3);
        for (int n = 1; n <= 4; ++n) EXPECT_TRUE(f->Track(n).Board->Visible());
        for (int n = 1; n <= 4; ++n) EXPECT_FALSE(DataForm1->TrainQueryOf(n)->Active());
    }
};

// At A01 on line A the track numbers run 4 to 1. The left-hand neighbours turn grey and show the
// outer names, and track 1 takes the through-line sign.
TEST_F(SpecialStationsTest, FirstStationOfLineA) {
    Rules(LineJ('A'), J("A01"));
    const network::OuterNames& o = network::Outer();
    EXPECT_EQ(f->Rail01->PenColor(), clBlack);
    EXPECT_EQ(f->Rail02->PenColor(), clRed);
    EXPECT_EQ(f->Info00_03->FontColor(), 0xC0C0C0u);
    EXPECT_EQ(f->Info00_03->Caption().ToUtf8(), o.a01NeighbourJ);
    EXPECT_EQ(f->Info00_04->FontColor(), 0xC0C0C0u);
    EXPECT_EQ(f->Info00_04->Caption().ToUtf8(), o.a01NeighbourE);
    EXPECT_EQ(f->Info00_05->FontColor(), clBlack);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_EQ(Sign(1, 1), o.a01ThroughLineJ + " " + o.a01ThroughLineE);
    EXPECT_EQ(Sign(1, 2), o.a01FarDestinationJ + "方面");
    for (int n = 2; n <= 4; ++n) {
        EXPECT_EQ(Sign(n, 1), SignLine('A'));
        EXPECT_EQ(Sign(n, 2), J("A13") + " " + J("H07") + "方面");
    }
    EXPECT_TRUE(f->RunsRight2);
    EXPECT_TRUE(f->RunsRight3);
    // The pages read the rewritten numbers.
    EXPECT_EQ(f->Track(1).Page->Caption().ToUtf8(), "時刻表(4番線)");
    // The other operator's station cannot be chosen.
    f->Info00_10Click(f->Info00_10);
    EXPECT_TRUE(loads.empty());
}

// The first pass clears RunsRight3, so it is set again before each pass. Both lines then start
// from the same state and must give numbers 2, 1, 4, 3.
TEST_F(SpecialStationsTest, InterchangeOnEitherLineGivesTheSameTracks) {
    for (char line : {'A', 'H'}) {
        SCOPED_TRACE(line);
        f->RunsRight3 = true;
        Rules(LineJ(line), J("A09"));
        EXPECT_EQ(Numbers(), (std::vector<std::string>{"2", "1", "4", "3"}));
        EXPECT_EQ(Sign(1, 1), SignLine('A'));
        EXPECT_EQ(Sign(2, 1), SignLine('A'));
        EXPECT_EQ(Sign(3, 1), SignLine('H'));
        EXPECT_EQ(Sign(4, 1), SignLine('H'));
        const std::string beyond = J("A01") + " " + network::Outer().a01FarDestinationJ + "方面";
        EXPECT_EQ(Sign(1, 2), beyond);
        EXPECT_EQ(Sign(2, 2), J("A13") + "方面");
        EXPECT_EQ(Sign(3, 2), beyond);
        EXPECT_EQ(Sign(4, 2), J("H07") + "方面");
        EXPECT_TRUE(f->RunsRight2);
        EXPECT_FALSE(f->RunsRight3);
        // Tracks 1 and 2 take line A's trains, 3 and 4 line H's.
        for (int n = 1; n <= 4; ++n) {
            TQuery* q = DataForm1->TrainQueryOf(n);
            ASSERT_TRUE(q->Active());
            ASSERT_EQ(q->RecordCount(), 1);
            EXPECT_EQ(q->FieldAsString("IMAGE").ToUtf8(), n <= 2 ? "A" : "H");
        }
        EXPECT_EQ(f->Rail01->PenColor(), clRed);
        EXPECT_EQ(f->Info00_03->FontColor(), clBlack);
    }
}

// Only the right-hand neighbours change at H07. The track numbers keep their markers.
TEST_F(SpecialStationsTest, LastStationOfLineH) {
    Rules(LineJ('H'), J("H07"));
    EXPECT_EQ(f->Info00_05->FontColor(), 0xC0C0C0u);
    EXPECT_EQ(f->Info00_05->Caption().ToUtf8(), network::Outer().h07NeighbourJ);
    EXPECT_EQ(f->Info00_06->FontColor(), 0xC0C0C0u);
    EXPECT_EQ(f->Info00_06->Caption().ToUtf8(), network::Outer().h07NeighbourE);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"9", "9", "9", "9"}));
    f->Info00_11Click(f->Info00_11);
    EXPECT_TRUE(loads.empty());
}

// N01 hides track 1's board and N16 hides track 2's. The layout applied between them shows the
// board again, so the second result does not carry over the first.
TEST_F(SpecialStationsTest, TerminiOfLineNHideOneBoard) {
    Rules(LineJ('N'), J("N01"));
    EXPECT_FALSE(f->Track(1).Board->Visible());
    EXPECT_TRUE(f->Track(1).Sign->Visible());
    EXPECT_TRUE(f->Track(1).Rail->Visible());
    EXPECT_TRUE(f->Track(2).Board->Visible());
    // The next layout shows it again.
    f->ApplyPlatformLayout();
    Rules(LineJ('N'), J("N16"));
    EXPECT_TRUE(f->Track(1).Board->Visible());
    EXPECT_FALSE(f->Track(2).Board->Visible());
}

// Each case must leave the markers as set up. Since none of them changes anything, the cases need
// no reset between them.
TEST_F(SpecialStationsTest, NamesThatMatchNoRule) {
    const struct {
        std::string line, station;
    } cases[] = {
        {LineJ('N'), J("A09")},       // interchange on another line
        {LineJ('A'), J("A09") + " "}, // trailing blank
        {LineJ('H'), J("A01")},       // A01 on line H
        {LineJ('A'), J("H07")},       {LineJ('A') + " ", J("A01")}, {LineJ('A'), J("N01")}, {"", ""},
        {LineJ('N'), J("N02")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line + "/" + c.station);
        Rules(c.line, c.station);
        ExpectUntouched();
    }
}

} // namespace
