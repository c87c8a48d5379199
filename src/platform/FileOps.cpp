#include "FileOps.h"
#include "Dialogs.h"
#include "Exception.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool CopyFileReplacing(const AnsiString& from, const AnsiString& to) {
    QString src = QString::fromStdString(LocalPath(from));
    QString dst = QString::fromStdString(LocalPath(to));
    if (!QFileInfo(src).isFile()) return false;
    if (QFileInfo(src).canonicalFilePath() == QFileInfo(dst).canonicalFilePath()) return true;
    // Copy beside the target first so that a failed copy leaves the old file whole.
    QString tmp = dst + QStringLiteral(".part");
    QFile::remove(tmp);
    if (!QFile::copy(src, tmp)) return false;
    QFile::remove(dst);
    if (!QFile::rename(tmp, dst)) {
        QFile::remove(tmp);
        return false;
    }
    return true;
}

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
    if (!QFile::moveToTrash(local)) {
        ShowMessageBox(SJ("'") + name + SJ("' をごみ箱に移せません。"), SJ("ファイルの削除"));
        return false;
    }
    return true;
}
