#include "FileOps.h"
#include "Dialogs.h"
#include "Exception.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

namespace {
int systemRename(const char* from, const char* to) { return std::rename(from, to); }
RenameCall renameCall = &systemRename;
} // namespace

bool CopyFileReplacing(const AnsiString& from, const AnsiString& to) {
    QString src = QString::fromStdString(LocalPath(from));
    QString dst = QString::fromStdString(LocalPath(to));
    if (!QFileInfo(src).isFile()) return false;
    if (QFileInfo(src).canonicalFilePath() == QFileInfo(dst).canonicalFilePath()) return true;
    // Copy beside the target first so that a failed copy leaves the old file whole.
    QString tmp = dst + QStringLiteral(".part");
    QFile::remove(tmp);
    if (!QFile::copy(src, tmp)) return false;
    // rename(2) puts the copy over the old file in one step.
    if (renameCall(QFile::encodeName(tmp).constData(), QFile::encodeName(dst).constData()) != 0) {
        QFile::remove(tmp);
        return false;
    }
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
