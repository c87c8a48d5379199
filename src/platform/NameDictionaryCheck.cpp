/*
 * Decides whether a compiled names dictionary may be loaded by comparing its SHA-256 with the
 * digest recorded in a ".sha256" file beside it. checkDictionary sorts a path into four outcomes;
 * UsableNameDictionary passes the path on only for a match, and NameDictionaryRefusal builds a
 * user message for a dictionary beside the database that exists but has no digest file or differs
 * from it.
 */
#include "NameDictionaryCheck.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

enum class DictionaryCheck { Missing, Matches, NoDigest, Differs };

DictionaryCheck checkDictionary(const QString& dictionary) {
    if (!QFileInfo(dictionary).isFile()) return DictionaryCheck::Missing;
    QFile digestFile(dictionary + ".sha256");
    if (!digestFile.open(QIODevice::ReadOnly)) return DictionaryCheck::NoDigest;
    // "<64 hex digits>  <name>": the digest is the first word.
    const QByteArray recorded = digestFile.read(4096).trimmed().split(' ').front().toLower();
    QFile file(dictionary);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A dictionary that cannot be opened or read counts as differing, not missing.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return DictionaryCheck::Differs;
    return hash.result().toHex() == recorded ? DictionaryCheck::Matches : DictionaryCheck::Differs;
}

QString dictionaryBeside(const std::string& databasePath) {
    const QFileInfo db(QString::fromStdString(databasePath));
    // completeBaseName drops only the last suffix: "a.b.db" gives "a.b.dic" in the same folder.
    return db.absoluteDir().filePath(db.completeBaseName() + ".dic");
}

} // namespace

std::string UsableNameDictionary(const std::string& dictionaryPath) {
    return checkDictionary(QString::fromStdString(dictionaryPath)) == DictionaryCheck::Matches ? dictionaryPath
                                                                                               : std::string();
}

AnsiString NameDictionaryRefusal(const std::string& databasePath) {
    const QString dictionary = dictionaryBeside(databasePath);
    const DictionaryCheck check = checkDictionary(dictionary);
    // No dictionary, or a matching one, needs no message.
    if (check == DictionaryCheck::Missing || check == DictionaryCheck::Matches) return AnsiString();
    const std::string path = dictionary.toStdString();
    const std::string why = check == DictionaryCheck::NoDigest ? "照合用の " + path + ".sha256 がありません"
                                                               : "壊れているか、書き換えられています";
    return AnsiString::FromUtf8("読みの辞書 " + path + " を使いません (" + why +
                                ")。\n\n ※駅名などは MeCab の辞書の読みでアナウンスします。");
}
