// Shared by the fuzz targets: a scratch folder for the process, the
// application object, and a check that ends the run with a message (libFuzzer
// then keeps the input as a crash).
#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "property failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void Check(bool ok, const std::string& what) {
    if (!ok) Fail(what);
}

// A fresh folder for this process, removed at exit.
inline const std::string& ScratchDir() {
    static QTemporaryDir dir;
    static const std::string path = dir.isValid() ? dir.path().toStdString() : (Fail("no temporary folder"), "");
    return path;
}

// The application object for targets that need Qt: no screen, no sound card.
inline void StartApplication(bool widgets) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance()) return;
    if (widgets)
        new QApplication(argc, argv);
    else
        new QCoreApplication(argc, argv);
}

// Bytes shown safely in a message.
inline std::string Escaped(std::string_view s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

} // namespace fuzz
