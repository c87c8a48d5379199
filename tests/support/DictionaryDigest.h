// The digest beside a names' dictionary, as the network tool writes it.
#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <fstream>
#include <string>

inline bool WriteDigestOf(const std::string& dic, const std::string& digest) {
    QFile in(QString::fromStdString(dic));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!in.open(QIODevice::ReadOnly) || !hash.addData(&in)) return false;
    std::ofstream(digest) << hash.result().toHex().toStdString() << "  Velkaro.dic\n";
    return true;
}
