#include "WindowSystem.h"
#include "StandardDialogTexts.h"

#include <QApplication>

TWindowSystem::TWindowSystem(int& argc, char** argv)
    : app_(std::make_unique<QApplication>(argc, argv)), dialogTexts_(std::make_unique<StandardDialogTexts>()) {
    // The message loop ends when the main form closes, not with the last window.
    QApplication::setQuitOnLastWindowClosed(false);
}

TWindowSystem::~TWindowSystem() = default;
