#include "FileOps.h"
#include "Dialogs.h"
#include "Exception.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace {
int systemRename(const char* from, const char* to) { return std::rename(from, to); }
RenameCall renameCall = &systemRename;
} // namespace

bool CopyFileReplacing(const AnsiString& from, const AnsiString& to) {
    QString src = QString::fromStdString(LocalPath(from));
    QString dst = QString::fromStdString(LocalPath(to));
    if (!QFileInfo(src).isFile()) return false;
    if (QFileInfo(src).canonicalFilePath() == QFileInfo(dst).canonicalFilePath()) return true;
    // The copy is made beside the target under a name of its own, so that a
    // failed copy leaves the old file whole and no other file is touched.
    QFile in(src);
    QTemporaryFile copy(QFileInfo(dst).dir().filePath(QStringLiteral(".copy-XXXXXX")));
    if (!in.open(QIODevice::ReadOnly) || !copy.open()) return false;
    const QByteArray copyName = QFile::encodeName(copy.fileName());
    char buf[64 * 1024];
    for (qint64 n; (n = in.read(buf, sizeof buf)) != 0;)
        if (n < 0 || copy.write(buf, n) != n) return false;
    // It reaches the disk before it takes the name, so that after a power cut
    // the target is the old file or the whole new one.
    if (!copy.setPermissions(in.permissions()) || !copy.flush() || ::fsync(copy.handle()) != 0) return false;
    // rename(2) puts the copy over the old file in one step.
    if (renameCall(copyName.constData(), QFile::encodeName(dst).constData()) != 0) return false;
    copy.setAutoRemove(false);
    return true;
}

void SetRenameCall(RenameCall call) { renameCall = call ? call : &systemRename; }

bool ForceDirectories(const AnsiString& dir) {
    if (dir.IsEmpty()) throw EInOutError(SJ("ディレクトリを作成することができません"));
    return QDir().mkpath(QString::fromStdString(LocalPath(dir)));
}

bool DeleteToTrash(const AnsiString& path) {
    QString local = QString::fromStdString(LocalPath(path));
    QFileInfo fi(local);
    AnsiString name = AnsiString::FromQString(fi.fileName());
    if (!fi.exists()) {
        ShowMessageBox(SJ("ファイル '") + name + SJ("' が見つかりません。"), SJ("ファイルの削除"));
        return false;
    }
    if (!ConfirmYesNo(SJ("'") + name + SJ("' をごみ箱に移しますか?"), SJ("ファイルの削除"))) return false;
    // The trash lives in the user's data folder; without that folder the move
    // would land in a relative "files" folder, so make it first.
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty() && !QFileInfo::exists(data)) {
        QDir().mkpath(data);
        QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString inTrash;
    bool moved = QFile::moveToTrash(local, &inTrash);
    if (moved && QFileInfo(inTrash).isRelative()) {
        QFile::rename(inTrash, local); // not a trash: put it back
        moved = false;
    }
    if (!moved) {
        ShowMessageBox(SJ("'") + name + SJ("' をごみ箱に移せません。"), SJ("ファイルの削除"));
        return false;
    }
    return true;
}
