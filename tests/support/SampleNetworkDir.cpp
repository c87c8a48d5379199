/*
 * Makes, once per process, a temporary folder of links to the build's program folder entries
 * except Velkaro.ini and Picture, giving its path, or an empty text when anything fails.
 */
#include "SampleNetworkDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

const std::string& SampleNetworkDir() {
    static const std::string path = [] {
        const QDir build(QStringLiteral(VELKARO_BIN_DIR));
        if (!build.exists(QStringLiteral("Velkaro.db"))) return std::string();
        // Static, so the folder and its links last for the whole process instead of being removed
        // when the lambda returns.
        static QTemporaryDir own;
        if (!own.isValid()) return std::string();
        for (const QString& name : build.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (name == QStringLiteral("Velkaro.ini") || name == QStringLiteral("Picture")) continue;
            if (!QFile::link(build.filePath(name), QDir(own.path()).filePath(name))) return std::string();
        }
        return own.path().toStdString();
    }();
    return path;
}
