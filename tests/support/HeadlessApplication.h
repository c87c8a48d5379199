// The one Qt application object of a fuzz target or a benchmark: no screen,
// no sound card (unless the environment chose others). Made once, kept for
// the life of the process.
#pragma once

#include <QApplication>

#include <cstdlib>

inline void StartHeadlessApplication(bool widgets = true) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static int argc = 1;
    static char name[] = "velkaro";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance()) return;
    if (widgets) new QApplication(argc, argv);
    else new QCoreApplication(argc, argv);
}
