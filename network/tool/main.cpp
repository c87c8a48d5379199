// make_network PROGRAM_DIR DB_PATH
// Writes the sample network's database, the dictionary of its names beside
// it, and its data folders.
#include "Art.h"
#include "Database.h"
#include "NameDictionary.h"
#include "ToolMain.h"

int main(int argc, char** argv) {
    return RunTool(argc, argv, "make_network PROGRAM_DIR DB_PATH", [&] {
        WriteDatabase(argv[2]);
        WriteNameDictionary(argv[2]);
        WriteArt(argv[1]);
    });
}
