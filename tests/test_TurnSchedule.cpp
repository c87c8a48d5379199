// Schedules of the trains that end their run here, found in the neighbour
// stations' stop timetables; the station query always ends on the loaded row.
#include "StationFormFixture.h"

#include "DBMemo.h"
#include "Exception.h"

using fixture::Lines;
using fixture::Row;

namespace {

using Turns = std::vector<std::vector<std::string>>;

// A stop timetable of the previous station: hour rows follow two leading lines, whose XY99 is
// never read, and its entries mix the code XY with AB, in both orders, with minutes 00 and 59 at
// the hour ends.
const std::string kPrevious =
    Lines({"XY:legend,AB:x", "XY99 never read", "07:,AB05,XY12,ABXY58,XYAB30,XY00,XY59", "23:,XY59"});
// The schedule kPrevious gives when CYAKU1 is 2, in the order the build writes it, which is not
// sorted by time.
const std::vector<std::string> kPreviousTurns = {"07:13-07:14", "07:59-08:00", "07:01-07:02", "08:00-08:01",
                                                 "00:00-00:01"};
// One entry: XY20 in hour 10 becomes "10:21-10:22", the two minutes after it.
const std::string kNext = Lines({"", "", "10:,XY20"});

class TurnScheduleTest : public StationFormTest {
protected:
    // Line `line`: P (previous), S (the loaded station, with `own` fields), N (next).
    void AddLine(const std::string& line, Row own, const std::string& prevText = kPrevious,
                 const std::string& nextText = kNext) {
        // Rows go in as P, S, N, so on each line the loaded station sits between its two
        // neighbours.
        db.Station({{"ROSEN_J", line}, {"EKI_J", "P"}, {"ZIKOKU2", prevText}});
        own["ROSEN_J"] = line;
        own["EKI_J"] = "S";
        // "own" differs from kPrevious, so ExpectOn can tell S's memo apart from P's.
        own["ZIKOKU2"] = "own";
        db.Station(own);
        db.Station({{"ROSEN_J", line}, {"EKI_J", "N"}, {"ZIKOKU1", nextText}});
    }
    void StandOn(const std::string& line, const char* station) {
        StandOnLine(line);
        // Moves Query0 to the named station within the line StandOnLine opened.
        data->Query0->Locate("EKI_J", station);
    }
    std::vector<std::vector<std::string>> AllTurns() {
        std::vector<std::vector<std::string>> t;
        // One schedule per track, tracks 1 to 4.
        for (int n = 1; n <= 4; ++n) t.push_back(Utf8(*data->TurnScheduleOf(n)));
        return t;
    }
    void ExpectOn(const char* station) {
        EXPECT_EQ(data->Query0->FieldAsString("EKI_J").ToUtf8(), station);
        EXPECT_EQ(form->DBMemo2->Text().ToUtf8(), data->Query0->FieldAsString("ZIKOKU2").ToUtf8());
    }
};

TEST_F(TurnScheduleTest, CollectsTheTerminatingTrainsOfBothNeighbours) {
    struct Case {
        std::string name;
        Row own;
        Turns turns;
    };
    // Read together, the cases show CYAKUn choosing which ZIKOKU column of the neighbour is read
    // (pass 1 the previous station, pass 2 the next) and HATUn choosing the track its entries go
    // to; a HATU outside 1 to 4 drops them, a CYAKU of 7 reads nothing, and a three-byte END
    // matches nothing.
    const std::vector<Case> cases = {
        {"example", {{"END", "XY"}, {"CYAKU1", "2"}, {"HATU1", "3"}}, {{}, {}, kPreviousTurns, {}}},
        {"both passes to one track",
         {{"END", "XY"}, {"CYAKU1", "2"}, {"HATU1", "3"}, {"CYAKU2", "1"}, {"HATU2", "3"}},
         {{},
          {},
          [] {
              // Both passes land on track 3, so the next station's entry is appended after the
              // previous station's.
              auto t = kPreviousTurns;
              t.push_back("10:21-10:22");
              return t;
          }(),
          {}}},
        {"next station only", {{"END", "XY"}, {"CYAKU2", "1"}, {"HATU2", "2"}}, {{}, {"10:21-10:22"}, {}, {}}},
        {"END empty", {{"CYAKU1", "2"}, {"HATU1", "3"}, {"CYAKU2", "1"}, {"HATU2", "3"}}, {{}, {}, {}, {}}},
        {"no neighbour timetable", {{"END", "XY"}}, {{}, {}, {}, {}}},
        {"HATU out of range drops",
         {{"END", "XY"}, {"CYAKU1", "2"}, {"HATU1", "5"}, {"CYAKU2", "1"}, {"HATU2", "0"}},
         {{}, {}, {}, {}}},
        {"CYAKU out of range scans nothing", {{"END", "XY"}, {"CYAKU1", "7"}, {"HATU1", "1"}}, {{}, {}, {}, {}}},
        {"END of three bytes matches nothing", {{"END", "XYZ"}, {"CYAKU1", "2"}, {"HATU1", "1"}}, {{}, {}, {}, {}}},
    };
    // Every line goes in before OpenForms; each case then finds its own line by name.
    for (const auto& c : cases) AddLine(c.name, c.own);
    OpenForms();
    for (const auto& c : cases) {
        StandOn(c.name, "S");
        // Filling every schedule with "stale" first checks that the build clears what was there.
        for (int n = 1; n <= 4; ++n) data->TurnScheduleOf(n)->Add("stale");
        form->BuildTurnSchedules();
        EXPECT_EQ(AllTurns(), c.turns) << c.name;
        // After the build the cursor is back on S, and the memo shows S's ZIKOKU2.
        ExpectOn("S");
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(TurnScheduleTest, LineEndsScanNothingAndKeepTheCursor) {
    // Data that breaks the line-end limit: CYAKU1 on the first row, CYAKU2 on the last.
    db.Station({{"ROSEN_J", "L"},
                {"EKI_J", "A"},
                {"END", "XY"},
                {"CYAKU1", "2"},
                {"HATU1", "1"},
                {"CYAKU2", "2"},
                {"HATU2", "2"},
                {"ZIKOKU2", kPrevious}});
    db.Station({{"ROSEN_J", "L"},
                {"EKI_J", "B"},
                {"END", "XY"},
                {"CYAKU1", "2"},
                {"HATU1", "1"},
                {"CYAKU2", "2"},
                {"HATU2", "2"},
                {"ZIKOKU2", kPrevious}});
    // Line M has only station C, so it has neither neighbour and both passes find nothing.
    db.Station({{"ROSEN_J", "M"},
                {"EKI_J", "C"},
                {"END", "XY"},
                {"CYAKU1", "1"},
                {"HATU1", "1"},
                {"CYAKU2", "1"},
                {"HATU2", "2"},
                {"ZIKOKU1", kNext}});
    OpenForms();
    StandOn("L", "A");
    form->BuildTurnSchedules();
    // A is the first row, so pass 1 has no previous row; pass 2 reads B's ZIKOKU2 (CYAKU2 is 2)
    // onto track 2.
    EXPECT_EQ(AllTurns(), (Turns{{}, kPreviousTurns, {}, {}})) << "first row: only the next station";
    EXPECT_EQ(data->Query0->FieldAsString("EKI_J").ToUtf8(), "A");
    StandOn("L", "B");
    form->BuildTurnSchedules();
    // B is the last row, so pass 2 has no next row; pass 1 reads A's ZIKOKU2 onto track 1.
    EXPECT_EQ(AllTurns(), (Turns{kPreviousTurns, {}, {}, {}})) << "last row: only the previous station";
    EXPECT_EQ(data->Query0->FieldAsString("EKI_J").ToUtf8(), "B");
    StandOn("M", "C");
    form->BuildTurnSchedules();
    EXPECT_EQ(AllTurns(), (Turns{{}, {}, {}, {}})) << "a line of one station";
    EXPECT_EQ(data->Query0->FieldAsString("EKI_J").ToUtf8(), "C");
}

TEST_F(TurnScheduleTest, BadNumberStopsThePassOnTheLoadedStation) {
    struct Case {
        std::string name, prevText, message;
        std::vector<std::string> kept;
    };
    // Entries before the bad one stay: in "bad hour into the next hour", XY12 keeps the hour text
    // "0x" as written, and only XY58, whose end rolls into the next hour, needs the hour as a
    // number and throws.
    const std::vector<Case> cases = {
        {"bad minute", Lines({"", "", "07:,XY12,XY1x,XY20"}), "'1x' は整数ではありません", {"07:13-07:14"}},
        {"bad hour into the next hour", Lines({"", "", "0x:,XY12,XY58"}), "'0x' は整数ではありません", {"0x:13-0x:14"}},
        {"signed minute", Lines({"", "", "07:,XY12,XY-3"}), "'-3' は整数ではありません", {"07:13-07:14"}},
        {"hex hour into the next hour", Lines({"", "", "$A:,XY58"}), "'$A' は整数ではありません", {}},
    };
    for (const auto& c : cases)
        AddLine(c.name, {{"END", "XY"}, {"CYAKU1", "2"}, {"HATU1", "1"}, {"CYAKU2", "1"}, {"HATU2", "1"}}, c.prevText);
    OpenForms();
    for (const auto& c : cases) {
        StandOn(c.name, "S");
        // The build must throw EConvertError naming the bad text; returning normally fails the
        // case.
        try {
            form->BuildTurnSchedules();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EConvertError& e) { EXPECT_EQ(e.Message.ToUtf8(), c.message) << c.name; }
        // Memo1_2 keeps what was collected before the throw.
        EXPECT_EQ(Utf8(*data->Memo1_2), c.kept) << c.name;
        ExpectOn("S");
    }
}

} // namespace
