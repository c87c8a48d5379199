// Test entry: one QApplication for the whole suite (offscreen platform), and
// every test starting from the program's process-wide state.
#include "ProcessState.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>

namespace {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetProcessState(); }
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    const int result = RUN_ALL_TESTS();
    // Every selected case skipped, none failed: ctest reports the batch as
    // not run (SKIP_RETURN_CODE).
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (result == 0 && run.skipped_test_count() > 0 && run.successful_test_count() == 0) return 77;
    return result;
}
