// The bottom bar and the about box.
#include "Addresses.h"
#include "Dialogs.h"
#include "FadeButton.h"
#include "HiTimer.h"
#include "InfoWindow1.h"
#include "MainWindow1.h"

#include <QFile>
#include <QFontMetrics>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BottomBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fourth hook records each text it is handed and reports success, so no browser or
        // viewer is started. The hooks are set before the forms are created.
        SetDialogHooks({{},
                        {},
                        [] {},
                        [this](const AnsiString& t) {
                            opened.push_back(t.ToUtf8());
                            return true;
                        }});
        app = new TApplication;
        app->CreateForm(form);
        app->CreateForm(info);
    }
    void TearDown() override {
        delete app;
        // Cleared after the application is deleted because the hook captures `this`; left in
        // place, it would point into a destroyed fixture.
        SetDialogHooks({});
    }
    TApplication* app = nullptr;
    TMainForm1* form = nullptr;
    TInfoForm1* info = nullptr;
    std::vector<std::string> opened;
};

TEST_F(BottomBarTest, FiveButtonsInOneRowWithTheirHints) {
    EXPECT_EQ(form->Info->Left(), 0);
    // The buttons sit at top 339, 15 high, which is 3 px into the 21-px bar.
    EXPECT_EQ(form->Info->Top(), 336);
    EXPECT_EQ(form->Info->Width(), 986);
    EXPECT_EQ(form->Info->Height(), 21);
    EXPECT_EQ(form->Info->TopColor(), 0x80FF00u);
    // rfind from position 0 returning 0 is a starts-with test.
    EXPECT_EQ(form->Label1->Caption().ToUtf8().rfind("ﾄﾞﾗﾝｾﾞﾙII ～", 0), 0u);
    EXPECT_NE(form->Label1->Caption().ToUtf8().find("～ Ver.2005.02.03"), std::string::npos);
    struct Row {
        TPCVFadeButton* b;
        const char* caption;
        int left, width;
        const char* hint;
    };
    // Edges: 758+60 is 818 and 818+60 is 878, leaving a 4-px gap before SITE at 882. Then 922 and
    // 962, and 962+20 ends at 982, 4 px short of the bar's 986.
    const Row rows[] = {{form->FadeButton2, "MAP", 758, 60, "路線図表示"},
                        {form->FadeButton1, "SOUND", 818, 60, "サウンド設定"},
                        {form->FadeButton5, "SITE", 882, 40, "公式サイト"},
                        {form->FadeButton0, "INFO.", 922, 40, "ソフトウェア情報"},
                        {form->FadeButton4, "?", 962, 20, "ユーザーズガイド"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        EXPECT_EQ(r.b->Caption().ToUtf8(), r.caption);
        EXPECT_EQ(r.b->Left(), r.left);
        EXPECT_EQ(r.b->Width(), r.width);
        EXPECT_EQ(r.b->Top(), 339);
        EXPECT_EQ(r.b->Height(), 15);
        EXPECT_EQ(r.b->Hint().ToUtf8(), r.hint);
        EXPECT_TRUE(r.b->ShowHint());
        EXPECT_EQ(r.b->FaceHotColor(), RGBColor(0, 255, 128));
    }
}

TEST_F(BottomBarTest, ButtonsOpenTheGuideAndThePage) {
    form->FadeButton4->Click();
    form->FadeButton5->Click();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], form->AppDir.ToUtf8() + "/Readme.txt");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(opened[0]))); // the build puts the guide there
    EXPECT_EQ(opened[1], addresses::kOfficialPage);
}

TEST_F(BottomBarTest, InfoShowsTheAboutBoxModallyUntilClose) {
    EXPECT_EQ(info->Caption().ToUtf8(), "ﾄﾞﾗﾝｾﾞﾙII V.05.02.03");
    EXPECT_EQ(info->ClientWidth(), 248);
    EXPECT_EQ(info->ClientHeight(), 128);
    EXPECT_EQ(info->SpeedButton2->Caption().ToUtf8(), "CLOSE (&X)");
    bool wasShowing = false;
    // The single shot runs inside the modal loop that FadeButton0's click enters; the click
    // returns only after this closes the box.
    QTimer::singleShot(0, [&] {
        wasShowing = info->Showing();
        info->SpeedButton2->Click();
    });
    form->FadeButton0->Click();
    EXPECT_TRUE(wasShowing);
    EXPECT_FALSE(info->Showing());
}

TEST_F(BottomBarTest, AboutBoxLinksOpenTheSiteAndANewMail) {
    info->SpeedButton1->Click();
    info->SpeedButton3->Click();
    EXPECT_EQ(opened,
              (std::vector<std::string>{addresses::kMakerSite, std::string("MailTo:") + addresses::kSupportMail}));
    EXPECT_NE(info->Label3->Caption().ToUtf8().find(addresses::kSupportMail), std::string::npos);
    EXPECT_NE(info->Label2->Caption().ToUtf8().find(addresses::kMakerSite), std::string::npos);
}

// Each text is drawn whole: within its label, within the box inside its
// two-pixel bevel, and with the lowest pixels of its letters inside the label.
TEST_F(BottomBarTest, AboutBoxTextsFitInsideTheBox) {
    const int right = info->Panel1->Width() - 2;
    const int bottom = info->Panel1->Height() - 2;
    for (TLabel* l : {info->Label1, info->Label2, info->Label3}) {
        const QString text = l->Caption().ToQString();
        SCOPED_TRACE(l->Caption().ToUtf8());
        QFontMetrics fm(MakeQFont(l->Font()));
        const int width = fm.horizontalAdvance(text);
        EXPECT_LE(width, l->Width());
        EXPECT_LE(l->Left() + width, right);
        // Drawn from the label's top: the baseline lies at the ascent.
        EXPECT_LE(fm.ascent() + fm.tightBoundingRect(text).bottom() + 1, l->Height());
        EXPECT_LE(l->Top() + l->Height(), bottom);
    }
}

// Real time: while the about box is modal its loop keeps delivering timer
// ticks (the box closes after three, or after a generous guard).
TEST_F(BottomBarTest, TimersKeepTickingWhileTheAboutBoxIsModal) {
    TLMDHiTimer timer;
    int ticks = 0;
    timer.OnTimer = [&](TObject*) {
        if (++ticks == 3) info->SpeedButton2->Click();
    };
    timer.setInterval(10);
    timer.setEnabled(true);
    // The 10-s guard closes the box even if the ticks stop, so ShowModal always returns.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { info->SpeedButton2->Click(); });
    guard.start(10000);
    info->ShowModal();
    EXPECT_GE(ticks, 3);
    EXPECT_FALSE(info->Showing());
}

} // namespace
