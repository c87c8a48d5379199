// The frame of the generator programs: checks the argument count, starts a
// Qt application without a screen (pictures are painted with Qt), runs the
// work and turns an error into a message and exit code 1.
//
//   int main(int argc, char** argv) {
//       return RunTool(argc, argv, "make_network PROGRAM_DIR DB_PATH", [&] { ... });
//   }
#pragma once

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <string>

// usage names the program and its arguments; argc must match their count,
// options in brackets left out.
template <class Work>
int RunTool(int argc, char** argv, const std::string& usage, Work work) {
    const std::string name = usage.substr(0, usage.find(' '));
    int words = 1;
    for (size_t i = 0; i + 1 < usage.size(); ++i) words += usage[i] == ' ' && usage[i + 1] != '[';
    if (argc != words) {
        std::fprintf(stderr, "usage: %s\n", usage.c_str());
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        work();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
        return 1;
    }
    return 0;
}
