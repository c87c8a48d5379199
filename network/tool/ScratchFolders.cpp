/*
 * Takes a lock in each output folder and hands out temporary folders inside them. The constructor
 * creates the folders and locks them in sorted canonical order. Once a folder's lock is held, it
 * deletes any folder named with kPrefix that an earlier run left. Make then creates new folders
 * with the same prefix, and their QTemporaryDir owners remove them when this object is destroyed.
 */
#include "ScratchFolders.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>

namespace {

const QString kPrefix = ".make_network-";

} // namespace

ScratchFolders::ScratchFolders(const QStringList& dirs) {
    QStringList folders;
    for (const QString& d : dirs) {
        if (!QDir().mkpath(d)) throw std::runtime_error("cannot create " + d.toStdString());
        // canonicalFilePath resolves links, so two names for one folder become the same string and
        // removeDuplicates locks that folder once.
        folders << QFileInfo(d).canonicalFilePath();
    }
    // One lock per folder, always taken in the same order.
    folders.sort();
    folders.removeDuplicates();
    for (const QString& folder : folders) {
        auto lock = std::make_unique<QLockFile>(folder + "/" + kPrefix + "lock");
        lock->setStaleLockTime(0); // stale only once its process has gone
        if (!lock->tryLock(0)) {
            std::fprintf(stderr, "make_network: waiting for another make_network in %s\n",
                         QFile::encodeName(folder).constData());
            if (!lock->lock()) throw std::runtime_error("cannot lock " + folder.toStdString());
        }
        locks_.push_back(std::move(lock));
        const QDir dir(folder);
        // Removal waits until this folder's lock is held, so the scratch folder of a run still
        // going is never touched.
        for (const QString& left : dir.entryList({kPrefix + "*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
            QDir(dir.filePath(left)).removeRecursively();
    }
}

QString ScratchFolders::Make(const QString& dir) {
    // QTemporaryDir replaces the XXXXXX with random characters, giving each scratch folder a
    // distinct name.
    auto scratch = std::make_unique<QTemporaryDir>(QFileInfo(dir).canonicalFilePath() + "/" + kPrefix + "XXXXXX");
    if (!scratch->isValid()) throw std::runtime_error("cannot create a folder in " + dir.toStdString());
    made_.push_back(std::move(scratch));
    return made_.back()->path();
}
