// Shared by the fuzz targets: a scratch folder for the process, the
// application object (HeadlessApplication.h), and a check that ends the run
// with a message (libFuzzer then keeps the input as a crash).
#pragma once

#include "HeadlessApplication.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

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
