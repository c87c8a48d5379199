// The tool's scratch folders, made inside the folders it writes to so that
// their files can be renamed into place. While the tool runs it holds a lock
// in each of those folders; a scratch folder that an interrupted run left
// there (no run holds the lock) is removed at the next run.
#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class ScratchFolders {
public:
    // Makes each folder, waits for another run that holds its lock, and
    // removes the scratch folders left in it. Throws std::runtime_error.
    explicit ScratchFolders(const QStringList& dirs);

    // A new scratch folder in dir (one of the folders given), removed with this object.
    QString Make(const QString& dir);

private:
    std::vector<std::unique_ptr<QLockFile>> locks_;
    std::vector<std::unique_ptr<QTemporaryDir>> made_; // removed before the locks go
};
