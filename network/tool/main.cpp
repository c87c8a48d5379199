// make_network PROGRAM_DIR DB_PATH
// Writes the sample network's database and its data folders.
#include "Database.h"
#include "Art.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_network PROGRAM_DIR DB_PATH\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        WriteDatabase(argv[2]);
        WriteArt(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_network: %s\n", e.what());
        return 1;
    }
    return 0;
}
