// The desktop session the forms run in: exactly one per program, created
// before the first form and kept until the last has gone.
#pragma once

#include <memory>

class QApplication;
class StandardDialogTexts;

class TWindowSystem {
public:
    // argc and argv must outlive the session (main's own do).
    TWindowSystem(int& argc, char** argv);
    ~TWindowSystem();
    TWindowSystem(const TWindowSystem&) = delete;
    TWindowSystem& operator=(const TWindowSystem&) = delete;

private:
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<StandardDialogTexts> dialogTexts_;
};
