// make_network [--replace] PROGRAM_DIR DB_PATH
// Writes the sample network's database, the dictionary of its names beside
// it, and its data folders. A file the user changed since the tool last wrote
// it is kept and named, unless --replace.
#include "Art.h"
#include "NameDictionary.h"
#include "PutInPlace.h"
#include "ScratchFolders.h"
#include "StationDatabase.h"
#include "ToolMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace {

void WriteSampleNetwork(const QString& programDir, const QString& dbPath, bool replaceAll) {
    const QString dbDir = QFileInfo(dbPath).absolutePath();
    // scratch must outlive PutInPlace, because its folders hold the made files until they are
    // renamed into place.
    ScratchFolders scratch({programDir, dbDir});
    const QDir art(scratch.Make(programDir));
    const QDir db(scratch.Make(dbDir));
    WriteArt(art.path().toStdString());
    // The database is made under a fixed name in scratch. Its dictionary and digest paths are
    // derived from that name, and each is paired with the same derivation from dbPath.
    const std::string madeDb = db.filePath("Velkaro.db").toStdString();
    network::WriteStationDatabase(madeDb);
    WriteNameDictionary(madeDb);

    const std::string target = dbPath.toStdString();
    std::vector<MadeFile> files{
        {db.filePath("Velkaro.db"), dbPath},
        {QString::fromStdString(NameDictionaryPath(madeDb)), QString::fromStdString(NameDictionaryPath(target))},
        {QString::fromStdString(NameDictionaryDigestPath(madeDb)),
         QString::fromStdString(NameDictionaryDigestPath(target))}};
    // Each art file keeps its path relative to the scratch folder, placed under programDir.
    QDirIterator it(art.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString made = it.next();
        files.push_back({made, programDir + "/" + art.relativeFilePath(made)});
    }
    const Placed placed = PutInPlace(files, programDir + "/SampleNetwork.sha256", replaceAll);
    const QByteArray where = QFile::encodeName(QDir::toNativeSeparators(programDir));
    // files.size() counts the database, its two dictionary files and every art file.
    if (placed.written.empty())
        std::printf("make_network: the sample network in %s is up to date\n", where.constData());
    else
        std::printf("make_network: wrote %zu of the sample network's %zu files in %s\n", placed.written.size(),
                    files.size(), where.constData());
    // Kept names are as the manifest lists them, relative to programDir.
    for (const std::string& name : placed.kept)
        std::printf("make_network: kept %s, changed since the tool wrote it (delete it, or run with --replace, to "
                    "get the sample back)\n",
                    name.c_str());
}

} // namespace

int main(int argc, char** argv) {
    // --replace is recognised only as the first argument. It is removed by moving argv[0] into its
    // slot and advancing argv, so RunTool counts three words, matching the usage with the
    // bracketed option left out.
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
