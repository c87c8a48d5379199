// make_network [--replace] PROGRAM_DIR DB_PATH
// Writes the sample network's database, the dictionary of its names beside
// it, and its data folders. A file the user changed since the tool last wrote
// it is kept and named, unless --replace.
#include "Art.h"
#include "NameDictionary.h"
#include "PutInPlace.h"
#include "StationDatabase.h"
#include "ToolMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace {

// A scratch folder in `dir`, so that its files can be renamed into place.
QTemporaryDir StageIn(const QString& dir) {
    if (!QDir().mkpath(dir)) throw std::runtime_error("cannot create " + dir.toStdString());
    QTemporaryDir stage(dir + "/.make_network-XXXXXX");
    if (!stage.isValid()) throw std::runtime_error("cannot create a folder in " + dir.toStdString());
    return stage;
}

void WriteSampleNetwork(const QString& programDir, const QString& dbPath, bool replaceAll) {
    QTemporaryDir art = StageIn(programDir);
    QTemporaryDir db = StageIn(QFileInfo(dbPath).absolutePath());
    WriteArt(art.path().toStdString());
    const std::string madeDb = db.filePath("Velkaro.db").toStdString();
    network::WriteStationDatabase(madeDb);
    WriteNameDictionary(madeDb);

    std::vector<MadeFile> files{{db.filePath("Velkaro.db"), dbPath},
                                {QString::fromStdString(NameDictionaryPath(madeDb)),
                                 QString::fromStdString(NameDictionaryPath(dbPath.toStdString()))}};
    QDirIterator it(art.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString made = it.next();
        files.push_back({made, programDir + "/" + QDir(art.path()).relativeFilePath(made)});
    }
    for (const std::string& name : PutInPlace(files, programDir + "/SampleNetwork.sha256", replaceAll))
        std::fprintf(stderr,
                     "make_network: kept %s, changed since the tool wrote it (delete it, or run with "
                     "--replace, to get the sample back)\n",
                     name.c_str());
}

} // namespace

int main(int argc, char** argv) {
    const bool replaceAll = argc > 1 && std::string_view(argv[1]) == "--replace";
    if (replaceAll) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    return RunTool(argc, argv, "make_network [--replace] PROGRAM_DIR DB_PATH", [&] {
        WriteSampleNetwork(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), replaceAll);
    });
}
