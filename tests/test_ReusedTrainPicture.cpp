// A train picture reused for the next train of its track, in the shown
// window: it leaves the platform and shows again only at its start position.
#include "RunningFixture.h"

#include "FrameFlush.h"
#include "PictureButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

// Every paint of a widget: when, and where it stood.
struct PaintLog : QObject {
    std::vector<std::pair<int64_t, int>> paints;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) paints.push_back({Scheduler::Now(), static_cast<QWidget*>(o)->x()});
        return false;
    }
};

class ReusedTrainPicture : public RunningTest {
protected:
    void SetUp() override {
        RunningTest::SetUp();
        FrameFlush::Reset();
        form->OnShow = nullptr;
        form->Show();
        QCoreApplication::processEvents(); // the window is exposed
    }
    void TearDown() override {
        RunningTest::TearDown();
        FrameFlush::Reset();
    }
    // The window paints what is due after each wake-up, as the message loop does.
    static void Run(int64_t ms) {
        for (int64_t t = 0; t < ms; ++t) {
            Scheduler::Advance(1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        }
    }
};

TEST_F(ReusedTrainPicture, NeverShowsAtItsOldPlace) {
    TdxfPictureButton* train = form->Track(1).Train;
    form->DispatchTrain(1, false);
    train->setLeft(StopLeftOf(1) + 60);
    Run(3000);
    ASSERT_FALSE(form->Track(1).Timer->Enabled());
    const int old = train->Left();
    // A train passing in sight on track 3 keeps the window painting every frame.
    form->NoPassing3 = false;
    form->DispatchTrain(3, true);
    form->Track(3).Train->setLeft(0);
    Run(50);

    PaintLog log;
    train->Widget()->installEventFilter(&log);
    train->Invalidate();
    Run(1);
    ASSERT_FALSE(log.paints.empty()) << "the standing train is not painted";
    ASSERT_EQ(log.paints.back().second, old);

    // The next train of the track is dispatched at a timer tick, at each
    // phase of the frames.
    int held = 0; // dispatches whose wake-up ended with a move waiting for the next frame
    for (int delay = 1; delay <= 16; ++delay) {
        SCOPED_TRACE(delay);
        TLMDHiTimer dispatch;
        dispatch.setInterval(delay);
        int64_t dispatchedAt = 0;
        dispatch.OnTimer = [&](TObject*) {
            dispatch.setEnabled(false);
            form->DispatchTrain(1, false);
            dispatchedAt = Scheduler::Now();
        };
        log.paints.clear();
        dispatch.setEnabled(true);
        Run(delay);
        ASSERT_FALSE(dispatch.Enabled());
        if (form->Track(3).Train->Widget()->x() != form->Track(3).Train->Left()) ++held;
        Run(100);
        ASSERT_TRUE(errors.empty()) << errors.front();
        EXPECT_NE(train->Left(), old);
        for (const auto& [at, x] : log.paints)
            EXPECT_FALSE(at >= dispatchedAt && x == old) << "shown at its old place at " << at << " ms";
        // Back to the platform for the next round.
        form->Track(1).Timer->setEnabled(false);
        train->setLeft(old);
        train->Invalidate();
        Run(20);
    }
    EXPECT_GT(held, 0) << "no dispatch came between frames";
}

} // namespace
