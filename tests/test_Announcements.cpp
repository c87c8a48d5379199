// Platform announcements: the case and the text from the main window's state,
// and the real synthesis of one announcement in each language.
#include "FixtureDb.h"
#include "SchedulerFixture.h"

#include "Clock.h"
#include "DataWindow1.h"
#include "HiTimer.h"
#include "LocalTime.h"
#include "MainWindow1.h"
#include "Query.h"
#include "Scheduler.h"
#include "SpeechRecording.h"
#include "SpeechSynth.h"
#include "VoiceWindow1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Op = RecordingSpeechEngine::Op;

// UTF-8 texts of the fixture station.
const char* kStation = "中央公園";
const char* kStationE = "Chuo Koen";
const char* kPrevE = "West Gate";
const char* kNextE = "Harbor Side";
const char* kLineE = "Mistral Line";
const char* kTransferJ = "北浜線・南口";
const char* kTransferE = "the Kitahama Line";
// Track sign captions: the number on the sign, not the track's index.
const char* kTrackNumber[4] = {"1", "2", "7", "8"};

// Rows of one line in the table Station.
void WriteFixtureRows(fixture::FixtureDb& db) {
    struct Row {
        const char *eki, *ekiE, *renrakuJ, *renrakuE;
    };
    const Row rows[] = {
        {kStation, kStationE, kTransferJ, kTransferE},
        {"西門", kPrevE, "", "the Minato Line"}, // connection only in English
        {"港", kNextE, "南線", ""},              // connection only in Japanese
        {"浜辺", "Hamabe", " ", "the Sea Line"}, // a connection text of one blank
    };
    for (const Row& r : rows)
        db.Station({{"ROSEN_J", "ミストラル線"},
                    {"ROSEN_E", kLineE},
                    {"EKI_J", r.eki},
                    {"EKI_E", r.ekiE},
                    {"RENRAKU_J", r.renrakuJ},
                    {"RENRAKU_E", r.renrakuE}});
}

enum Case { ArrivingSoon, LastStop, PassingThrough, AtPlatform, DepartingNow };

AnsiString U(const std::string& utf8) { return AnsiString::FromUtf8(utf8); }

class AnnouncementTest : public VirtualTimeTest {
protected:
    void SetUp() override {
        LocalTime::SetFake(10, 15, 20);
        env.UseRecordingSpeech();
        WriteFixtureRows(db);
        db.Use();

        app = std::make_unique<TApplication>();
        app->CreateForm(MainForm1);
        app->CreateForm(DataForm1);
        f = MainForm1;
        f->Create<TVoiceForm1>();
        for (const char* label : {"L&H TTS3000-1-1041", "TruVoice-2-1033"}) VoiceForm1->ComboBox1->Add(label);
        VoiceForm1->ComboBox1->setItemIndex(0);

        // The sign labels, where the form does not build them yet.
        auto need = [this](TLabel*& l) {
            if (!l) l = f->Create<TLabel>(f->GradBox6);
        };
        for (TLabel** l :
             {&f->Info00_02, &f->Info00_04, &f->Info00_06, &f->Info01_03, &f->Info02_03, &f->Info03_03, &f->Info04_03})
            need(*l);

        // The station as a load leaves it.
        DataForm1->Query0->Run("SELECT * FROM Station ORDER BY rowid");
        StandAt(kStation, kStationE);
        f->Info00_04->setCaption(kPrevE);
        f->Info00_06->setCaption(kNextE);
        for (int n = 1; n <= 4; ++n) {
            f->Track(n).SignLabels[2]->setCaption(kTrackNumber[n - 1]);
            f->Track(n).BoardLabels[1]->setCaption(U("10:16 東港"));
            f->Track(n).BoardLabels[1]->setTag(0);
            f->Track(n).Timer->setEnabled(false);
            *f->Track(n).NoPassing = true;
        }
        f->RunsRight1 = true;
        f->RunsRight2 = false;
        f->RunsRight3 = true;
        f->RunsRight4 = false;
        speech.calls.clear();
    }
    void TearDown() override { app.reset(); }

    void SelectStation(const char* name) { ASSERT_TRUE(DataForm1->Query0->Locate("EKI_J", U(name))); }
    // The station row current and its names on the sign, as a load leaves them.
    void StandAt(const char* name, const char* english) {
        SelectStation(name);
        f->NowEki = U(name);
        f->Info00_02->setCaption(english);
    }
    void Languages(bool j, bool e) {
        f->S04->setChecked(j);
        f->S05->setChecked(e);
    }
    // The state of the five cases; the clock second comes from local time.
    void Prepare(int n, Case c) {
        const bool on = c == ArrivingSoon || c == LastStop || c == PassingThrough;
        f->Track(n).Timer->setEnabled(on);
        f->Track(n).BoardLabels[1]->setTag(c == ArrivingSoon || c == DepartingNow || c == AtPlatform ? 1 : 0);
        *f->Track(n).NoPassing = c != PassingThrough;
        LocalTime::SetFake(10, 15, c == DepartingNow ? 48 : 20);
    }
    // What track n's control was told by one announcement: its select and its text.
    std::string Announce(int n, TObject* sender = nullptr) {
        speech.calls.clear();
        f->RunVoice(n, sender);
        EXPECT_EQ(speech.calls.size(), 2u);
        if (speech.calls.size() != 2) return "<calls: " + std::to_string(speech.calls.size()) + ">";
        const auto& sel = speech.calls[0];
        const auto& say = speech.calls[1];
        EXPECT_EQ(sel.control, n);
        EXPECT_EQ(sel.op, Op::Select);
        EXPECT_EQ(sel.engine, VoiceForm1->ComboBox1->ItemIndex() + 1);
        EXPECT_EQ(say.control, n);
        EXPECT_EQ(say.op, Op::Speak);
        return QString::fromStdWString(say.text).toStdString();
    }

    fixture::FixtureDb db;
    RecordingSpeechEngine& speech = env.speech;
    std::unique_ptr<TApplication> app;
    TMainForm1* f = nullptr;
};

std::string Japanese(int n, Case c) {
    const std::string no = kTrackNumber[n - 1];
    const std::string st = kStation;
    switch (c) {
    case ArrivingSoon:
        return "まもなく、" + no + (n <= 2 ? "番のりばに。" : "番線に。") +
               "東港行き、電車が、到着します。ご注意ください。";
    case LastStop:
        return "まもなく、" + no +
               "番のりばに到着する電車は、とうえき止まりです。ご乗車になれませんので、ご注意ください。";
    case PassingThrough:
        return "まもなく、" + no +
               (n == 1 ? "番線を、快速電車が通過します。白線の内側に、お下がりください。"
                       : "番線を、電車が通過します。白線の内側まで、お下がりください。");
    case AtPlatform: return st + "。" + st + "。" + kTransferJ + "方面は、お乗換です。";
    case DepartingNow: return no + "番のりばから、電車が発車します。扉に、ご注意ください。";
    }
    return {};
}

std::string English(int n, Case c) {
    const std::string no = kTrackNumber[n - 1];
    const std::string ahead = (n == 1 || n == 3) ? kNextE : kPrevE; // tracks 1 and 3 run right
    const std::string st = kStationE;
    switch (c) {
    case ArrivingSoon:
        return "Attention all passengers. Soon, the train going to " + ahead + " will be arriving on track number " +
               no + ". Please, stand behind the white line. Thank you for using " + kLineE;
    case LastStop:
        return "Attention all passengers. This is the last stopping station for the train arriving on track number " +
               no + ". Please, keep in mind that you can not get on this train. thank you.";
    case PassingThrough:
        return "Attention all passengers. Soon, an express train will be passing through track number " + no +
               ". Please, stand behind the white line. Thank you for using " + kLineE;
    case AtPlatform:
        return st + ". " + st + ". Transfers to " + kTransferE +
               ". Stand clear of the openning doors and watch your step. Thank you for using " + kLineE;
    case DepartingNow:
        return "Attention all passengers. The train departing from track number " + no + ", will be going to " + ahead +
               ". Stand clear of the closing doors.";
    }
    return {};
}

TEST_F(AnnouncementTest, EachCaseOnEachTrackInBothLanguages) {
    for (int n = 1; n <= 4; ++n)
        for (Case c : {ArrivingSoon, LastStop, PassingThrough, AtPlatform, DepartingNow}) {
            SCOPED_TRACE("track " + std::to_string(n) + " case " + std::to_string(int(c)));
            Prepare(n, c);
            Languages(true, false);
            EXPECT_EQ(Announce(n), Japanese(n, c));
            Languages(false, true);
            EXPECT_EQ(Announce(n), English(n, c));
            Languages(true, true); // English wins
            EXPECT_EQ(Announce(n), English(n, c));
            Prepare(n, AtPlatform); // leave the track quiet for the next case
            f->Track(n).Timer->setEnabled(false);
        }
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnnouncementTest, NeitherLanguageSpeaksAnEmptyTextAfterSelectingTheVoice) {
    Languages(false, false);
    VoiceForm1->ComboBox1->setItemIndex(1);
    Prepare(2, ArrivingSoon);
    EXPECT_EQ(Announce(2), "");
    VoiceForm1->ComboBox1->setItemIndex(-1); // no voice chosen: engine 0
    EXPECT_EQ(Announce(2), "");
}

TEST_F(AnnouncementTest, StoppedAtSecond48WithTheBoardNotDueSaysNothing) {
    // A train that ends its run here, stopping at second 48.
    Prepare(3, DepartingNow);
    f->Track(3).BoardLabels[1]->setTag(0);
    Languages(true, false);
    EXPECT_EQ(Announce(3), "");
    Languages(false, true);
    EXPECT_EQ(Announce(3), "");
}

TEST_F(AnnouncementTest, TheSecondIsTheClockEventsOwnWhenTheClockCalls) {
    // The clock read second 48 at its last event; local time has moved on.
    LocalTime::SetFake(10, 15, 47, 999);
    Scheduler::Advance(1);
    ASSERT_EQ(f->Clock1->Sec(), 48);
    LocalTime::SetFake(10, 15, 49);
    f->Track(1).Timer->setEnabled(false);
    f->Track(1).BoardLabels[1]->setTag(1);
    Languages(true, false);
    EXPECT_EQ(Announce(1, f->Clock1), Japanese(1, DepartingNow));
    // Any other caller reads the local time: 49, so the train is at the platform.
    EXPECT_EQ(Announce(1, f->Train01t), Japanese(1, AtPlatform));
    LocalTime::SetFake(10, 15, 48);
    EXPECT_EQ(Announce(1, f->Button0), Japanese(1, DepartingNow));
}

TEST_F(AnnouncementTest, CaseFollowsTheBoardAndFlagsNotTheKindOfTrain) {
    // A passing train dispatched while a stopping train is listed for the minute.
    Prepare(4, PassingThrough);
    f->Track(4).BoardLabels[1]->setTag(1);
    Languages(true, false);
    EXPECT_EQ(Announce(4), Japanese(4, ArrivingSoon));
}

TEST_F(AnnouncementTest, ConnectionTextsChooseTheFormByTheJapaneseOne) {
    const std::string next = kNextE, prev = kPrevE;
    struct Case {
        const char* what;
        const char *station, *stationE;
        std::string japanese, english; // english empty: not heard
    } cases[] = {
        {"RENRAKU_J only: the English text names an empty connection", "港", kNextE, "港。港。南線方面は、お乗換です。",
         next + ". " + next +
             ". Transfers to . Stand clear of the openning doors and watch your step. Thank you for using Mistral Line"},
        {"RENRAKU_E only: neither language mentions a transfer", "西門", kPrevE, "西門。西門。足元にご注意ください。",
         prev + ". " + prev +
             ". Stand clear ofthe openning doors and watch your step. thank you for using Mistral Line"},
        {"a blank is a connection text", "浜辺", "Hamabe", "浜辺。浜辺。 方面は、お乗換です。", ""},
    };
    Prepare(1, AtPlatform);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandAt(c.station, c.stationE);
        Languages(true, false);
        EXPECT_EQ(Announce(1), c.japanese);
        if (c.english.empty()) continue;
        Languages(false, true);
        EXPECT_EQ(Announce(1), c.english);
    }
}

TEST_F(AnnouncementTest, LineEndAndEmptyBoardLeaveGapsInTheText) {
    f->Info00_06->setCaption("");               // nothing ahead of a train running right
    f->Track(1).BoardLabels[1]->setCaption(""); // past the end of the schedule
    Prepare(1, ArrivingSoon);
    Languages(true, false);
    EXPECT_EQ(Announce(1), "まもなく、1番のりばに。行き、電車が、到着します。ご注意ください。");
    Languages(false, true);
    EXPECT_EQ(Announce(1), "Attention all passengers. Soon, the train going to  will be arriving on track number 1. "
                           "Please, stand behind the white line. Thank you for using Mistral Line");
    Prepare(1, DepartingNow);
    EXPECT_EQ(Announce(1), "Attention all passengers. The train departing from track number 1, will be going to . "
                           "Stand clear of the closing doors.");
    // A line of six bytes has no destination; the seventh byte starts it.
    Prepare(1, ArrivingSoon);
    Languages(true, false);
    f->Track(1).BoardLabels[1]->setCaption("10:16 ");
    EXPECT_EQ(Announce(1), "まもなく、1番のりばに。行き、電車が、到着します。ご注意ください。");
    f->Track(1).BoardLabels[1]->setCaption("10:16 X");
    EXPECT_EQ(Announce(1), "まもなく、1番のりばに。X行き、電車が、到着します。ご注意ください。");
}

TEST_F(AnnouncementTest, TracksOfOneClockEventSpeakOnTheirOwnControlsInOrder) {
    Languages(true, false);
    for (int n = 1; n <= 4; ++n) Prepare(n, ArrivingSoon);
    speech.calls.clear();
    for (int n = 1; n <= 4; ++n) f->RunVoice(n, f->Clock1);
    ASSERT_EQ(speech.calls.size(), 8u);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(speech.calls[2 * (n - 1)].control, n);
        EXPECT_EQ(speech.calls[2 * (n - 1)].op, Op::Select);
        EXPECT_EQ(speech.calls[2 * (n - 1) + 1].control, n);
        EXPECT_EQ(QString::fromStdWString(speech.calls[2 * (n - 1) + 1].text).toStdString(), Japanese(n, ArrivingSoon));
    }
}

TEST_F(AnnouncementTest, AFailingStationFieldSpeaksNothing) {
    Prepare(1, AtPlatform);
    Languages(true, false);
    DataForm1->Query0->Close();
    speech.calls.clear();
    EXPECT_THROW(f->Voice1Click(nullptr), Exception);
    ASSERT_EQ(speech.calls.size(), 1u); // the voice was selected, nothing spoken
    EXPECT_EQ(speech.calls[0].op, Op::Select);
    // A case that reads no field still speaks.
    Prepare(1, LastStop);
    EXPECT_EQ(Announce(1), Japanese(1, LastStop));
}

// Real synthesis of what the announcement hands to the control.
TEST_F(AnnouncementTest, AnnouncementsAreSynthesisedToSpeechOfPlausibleLength) {
    Prepare(2, AtPlatform);
    Languages(true, false);
    const std::string withName = Announce(2);
    f->NowEki = "";
    const std::string withoutName = Announce(2);
    f->NowEki = U(kStation);
    Languages(false, true);
    Prepare(2, DepartingNow);
    const std::string english = Announce(2);

    SpeechPcm ja = SynthesizeSpeech(QString::fromStdString(withName).toStdWString(), "ja");
    SpeechPcm jaNoName = SynthesizeSpeech(QString::fromStdString(withoutName).toStdWString(), "ja");
    SpeechPcm en = SynthesizeSpeech(QString::fromStdString(english).toStdWString(), "en");
    EXPECT_GT(ja.Seconds(), 2.0);
    EXPECT_LT(ja.Seconds(), 30.0);
    // The station name, said twice in kanji, is read, not skipped.
    EXPECT_GT(ja.Seconds(), jaNoName.Seconds() + 1.0);
    EXPECT_GT(en.Seconds(), 3.0);
    EXPECT_LT(en.Seconds(), 30.0);
}

} // namespace
