// Stop and passing schedules built from the timetable texts, and the first
// fill of the departure boards.
#include "StationFormFixture.h"

#include "ErrorDialog.h"
#include "Exception.h"

using fixture::Lines;

namespace {

// Legend code LT appears twice, hour 06 uses blanks instead of commas, and hours 00 and 01 follow
// hour 07. The second line "any text" gives nothing in the schedule.
const std::string kExample = Lines({"HB:Harbor,UN:University,LT:last,LT:train", "any text", "06: HB00 HB15 UN27",
                                    "07:,HB05,UNLT40,LT50", "00:,HB00", "01:,HB10"});

// Each entry becomes "start-end text", with the start one minute before the entry's minute. HB00
// in hour 00 wraps to 23:59-00:00, UNLT40 joins University with both LT texts, and LT50 alone
// gives only "train".
const std::vector<std::string> kExampleSchedule = {"05:59-06:00 Harbor",
                                                   "06:14-06:15 Harbor",
                                                   "06:26-06:27 University",
                                                   "07:04-07:05 Harbor",
                                                   "07:39-07:40 University last train",
                                                   "07:49-07:50 train",
                                                   "23:59-00:00 Harbor",
                                                   "01:09-01:10 Harbor"};

class StopScheduleTest : public StationFormTest {
protected:
    // One station per case: its line is the case name, its track 1 texts given.
    void AddStation(const std::string& line, const std::string& stop, const std::string& pass = "") {
        // Only the first station gets EKI_J "S", and an omitted pass text stores an empty
        // P_ZIKOKU1.
        db.Station({{"ROSEN_J", line}, {"EKI_J", "S"}, {"ZIKOKU1", stop}, {"P_ZIKOKU1", pass}});
    }
};

TEST_F(StopScheduleTest, BuildsOneLinePerEntryOfALegendCode) {
    struct Case {
        std::string name, text;
        std::vector<std::string> schedule;
    };
    // Among these cases, the minute is not range-checked (HB75 gives 06:74-06:75), and a NUL ends
    // only its own line, so HB30 is lost while hour 07 is kept.
    const std::vector<Case> cases = {
        {"example", kExample, kExampleSchedule},
        {"minute 00 in hour 01", Lines({"HB:Harbor", "", "01:,HB00"}), {"00:59-01:00 Harbor"}},
        {"five-byte entry has no second code", Lines({"HB:Harbor,xx:X", "", "06:,HBx15"}), {"06:14-06:15 Harbor"}},
        {"two-byte legend item gives an empty text", Lines({"HB", "", "06:,HB15"}), {"06:14-06:15 "}},
        {"quoted legend text keeps its blank",
         Lines({"\"HB:Harbor Park\",UN:University", "", "06:,HB15,UN20"}),
         {"06:14-06:15 Harbor Park", "06:19-06:20 University"}},
        {"unquoted blank splits the legend", Lines({"HB:Harbor Park", "", "06:,HB15"}), {"06:14-06:15 Harbor"}},
        {"code that is no legend code gives no line",
         Lines({"HB:Harbor", "", "06:,ZZ10,HB15,ZZxx"}),
         {"06:14-06:15 Harbor"}},
        {"no range test on the minute", Lines({"HB:Harbor", "", "06:,HB75"}), {"06:74-06:75 Harbor"}},
        {"double-byte code",
         Lines({"表:ハーバー,ソ:大学", "", "06:,表05,表ソ10"}),
         {"06:04-06:05 ハーバー", "06:09-06:10 ハーバー 大学"}},
        {"lone CR and LF end lines too", "HB:Harbor\rx\n06:,HB15\r\n", {"06:14-06:15 Harbor"}},
        {"empty text", "", {}},
        {"two lines only", Lines({"HB:Harbor", "06:,HB15"}), {}},
        {"empty legend", Lines({"", "", "06:,HB15"}), {}},
        {"NUL byte ends its own line only",
         Lines({"HB:Harbor", "", std::string("06:,HB10,HB15\0,HB30", 19), "07:,HB05"}),
         {"06:09-06:10 Harbor", "06:14-06:15 Harbor", "07:04-07:05 Harbor"}},
    };
    // All stations are stored before the forms open. StandOnLine then moves to each case's row,
    // which is confirmed by reading ZIKOKU1 back.
    for (const auto& c : cases) AddStation(c.name, c.text);
    OpenForms();
    for (const auto& c : cases) {
        StandOnLine(c.name);
        EXPECT_EQ(data->Query0->FieldAsString("ZIKOKU1").ToUtf8(), c.text) << c.name;
        form->BuildStopSchedule(1);
        EXPECT_EQ(Utf8(*data->Memo1_1), c.schedule) << c.name;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(StopScheduleTest, BadMinuteOfALegendCodeRaisesAndKeepsTheLinesBefore) {
    struct Case {
        std::string name, text, message;
        std::vector<std::string> before;
    };
    const std::vector<Case> cases = {
        {"bad minute",
         Lines({"HB:Harbor", "", "06:,HB15,HB1x,HB20"}),
         "'1x' は整数ではありません",
         {"06:14-06:15 Harbor"}},
        {"bad hour with minute 00", Lines({"HB:Harbor", "", "0x:,HB00"}), "'0x' は整数ではありません", {}},
    };
    for (const auto& c : cases) AddStation(c.name, c.text);
    OpenForms();
    for (const auto& c : cases) {
        StandOnLine(c.name);
        // After the throw, "old" must be gone while the entries before the bad one remain.
        data->Memo1_1->Add("old");
        try {
            form->BuildStopSchedule(1);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EConvertError& e) { EXPECT_EQ(e.Message.ToUtf8(), c.message) << c.name; }
        EXPECT_EQ(Utf8(*data->Memo1_1), c.before) << c.name;
    }
}

TEST_F(StopScheduleTest, TimetableNumbersAreDecimalDigitsOnly) {
    struct Case {
        std::string name, stop, pass, bad;
    };
    // Only decimal digits are accepted. Dollar and 0x prefixes, signs, blanks inside quotes and an
    // eleven-digit number are all refused, in stop and passing texts alike.
    const std::vector<Case> cases = {
        {"hex minute", Lines({"HB:Harbor", "", "06:,HB$5"}), "", "$5"},
        {"signed minute", Lines({"HB:Harbor", "", "06:,HB-3"}), "", "-3"},
        {"plus sign", Lines({"HB:Harbor", "", "06:,HB+5"}), "", "+5"},
        {"quoted blank", Lines({"HB:Harbor", "", "06:,\"HB 5\""}), "", " 5"},
        {"hex hour", Lines({"HB:Harbor", "", "$A:,HB00"}), "", "$A"},
        {"signed hour", Lines({"HB:Harbor", "", "-1:,HB00"}), "", "-1"},
        {"hex passing", "", Lines({"06:,$A"}), "$A"},
        {"0x passing", "", Lines({"06:,0x1F"}), "0x1F"},
        {"signed passing", "", Lines({"06:,-3"}), "-3"},
        {"quoted passing blank", "", Lines({"06:,\" 5\""}), " 5"},
        {"too large", "", Lines({"06:,99999999999"}), "99999999999"},
    };
    for (const auto& c : cases) AddStation(c.name, c.stop, c.pass);
    // Leading zeros are accepted: 05 reads as minute 5 and 007 as minute 7.
    AddStation("leading zeros", Lines({"HB:Harbor", "", "06:,HB05"}), Lines({"06:,007"}));
    OpenForms();
    for (const auto& c : cases) {
        StandOnLine(c.name);
        try {
            form->BuildStopSchedule(1);
            form->BuildPassSchedule(1);
            // Both memos are printed so that a case which raises nothing shows what it built.
            ADD_FAILURE() << c.name << ": no error; " << ::testing::PrintToString(Utf8(*data->Memo1_1))
                          << ::testing::PrintToString(Utf8(*data->Memo1_3));
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message.ToUtf8(), "'" + c.bad + "' は整数ではありません") << c.name;
        }
    }
    StandOnLine("leading zeros");
    form->BuildStopSchedule(1);
    form->BuildPassSchedule(1);
    EXPECT_EQ(Utf8(*data->Memo1_1), (std::vector<std::string>{"06:04-06:05 Harbor"}));
    EXPECT_EQ(Utf8(*data->Memo1_3), (std::vector<std::string>{"06:07"}));
}

TEST_F(StopScheduleTest, FirstBoardFillTakesTheFirstLaterDeparture) {
    AddStation("L", kExample);
    OpenForms();
    StandOnLine("L");
    form->BuildStopSchedule(1);
    struct Case {
        int h, m;
        std::string next, after;
    };
    const Case cases[] = {
        {5, 0, "06:00 Harbor", "06:15 Harbor"},
        {6, 20, "06:27 University", "07:05 Harbor"},
        {6, 27, "07:05 Harbor", "07:40 University last train"},
        {7, 50, "", ""},
        {0, 30, "01:10 Harbor", ""},
        {1, 10, "", ""},
    };
    for (const auto& c : cases) {
        // The 30 seconds put the clock just past the given minute, so at 6:27:30 the 06:27
        // departure has already gone.
        LocalTime::SetFake(c.h, c.m, 30);
        // The tag, the hidden state and the "old" captions are set so the checks show that the
        // fill resets the tag to 0, shows the label, and overwrites or empties both captions.
        form->Info05_3->setTag(7);
        form->Info05_3->Hide();
        form->Info05_3->setCaption("old");
        form->Info05_4->setCaption("old");
        form->FillDepartureBoard(1);
        EXPECT_EQ(form->Info05_3->Caption().ToUtf8(), c.next) << c.h << ":" << c.m;
        EXPECT_EQ(form->Info05_4->Caption().ToUtf8(), c.after) << c.h << ":" << c.m;
        EXPECT_EQ(form->Info05_3->Tag(), 0);
        EXPECT_TRUE(form->Info05_3->Visible());
    }
}

TEST_F(StopScheduleTest, BoardOfTrackFourUsesItsOwnSchedule) {
    // Only ZIKOKU4 is set. Track 4 fills Info08_3, Info08_4 and Memo4_1, and leaves track 1's memo
    // empty.
    db.Station({{"ROSEN_J", "L"}, {"ZIKOKU4", Lines({"HB:Harbor", "", "13:,HB05,HB10"})}});
    OpenForms();
    StandOnLine("L");
    form->BuildStopSchedule(4);
    form->FillDepartureBoard(4);
    EXPECT_EQ(form->Info08_3->Caption().ToUtf8(), "13:05 Harbor");
    EXPECT_EQ(form->Info08_4->Caption().ToUtf8(), "13:10 Harbor");
    EXPECT_EQ(data->Memo4_1->Count(), 2);
    EXPECT_EQ(data->Memo1_1->Count(), 0);
}

TEST_F(StopScheduleTest, PassingScheduleHasOneLinePerMinute) {
    // "07: 5" is read with a blank separator and gives 07:05, while "08:" has no entries and gives
    // nothing.
    AddStation("ok", "", Lines({"06:,12,47", "07: 5", "08:"}));
    AddStation("empty item", "", Lines({"06:,12,,47"}));
    AddStation("empty", "");
    OpenForms();
    StandOnLine("ok");
    form->BuildPassSchedule(1);
    EXPECT_EQ(Utf8(*data->Memo1_3), (std::vector<std::string>{"06:12", "06:47", "07:05"}));
    StandOnLine("empty");
    form->BuildPassSchedule(1);
    EXPECT_EQ(data->Memo1_3->Count(), 0);
    StandOnLine("empty item");
    // The empty item between two commas raises with an empty quoted value, and the line built
    // before it is kept.
    try {
        form->BuildPassSchedule(1);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) { EXPECT_EQ(e.Message.ToUtf8(), "'' は整数ではありません"); }
    EXPECT_EQ(Utf8(*data->Memo1_3), (std::vector<std::string>{"06:12"}));
}

} // namespace
