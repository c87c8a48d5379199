/*
 * Moves freshly made files over their targets and keeps a manifest of the sha256 digest of each
 * file it installed, stored as sha256sum lines with paths relative to the manifest's directory. A
 * target whose current digest matches neither the made file nor its record is taken as changed by
 * someone else and kept, unless replaceAll is set. The manifest is rewritten after every run,
 * whether the run succeeds or fails.
 */
#include "PutInPlace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace {

using Manifest = std::map<QString, QByteArray>; // path -> hex digest

// Returns nothing for a path that is not a regular file or cannot be read, so a missing target and
// a directory look the same.
std::optional<QByteArray> HashOf(const QString& path) {
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f)) return std::nullopt;
    return hash.result().toHex();
}

// A missing manifest reads as empty. A line without a double space, or one starting with it, is
// skipped, and a later line for the same path overwrites an earlier one.
Manifest Read(const QString& path) {
    Manifest m;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return m;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        const qsizetype gap = line.indexOf("  ");
        if (gap > 0) m[QString::fromUtf8(line.mid(gap + 2))] = line.left(gap);
    }
    return m;
}

void Write(const QString& path, const Manifest& m) {
    // QSaveFile writes to a temporary file and replaces the manifest only on commit, so a failed
    // write leaves the old one intact.
    QSaveFile out(path);
    QByteArray text;
    for (const auto& [name, digest] : m) text += digest + "  " + name.toUtf8() + "\n";
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The made file reaches the disk before it is renamed over the target, so
// that after a power cut the target is the old file or the whole new one.
void Install(const MadeFile& f) {
    QDir().mkpath(QFileInfo(f.target).path());
    QFile made(f.made);
    if (!made.open(QIODevice::ReadOnly) || ::fsync(made.handle()) != 0)
        throw std::runtime_error("cannot write " + f.target.toStdString());
    made.close();
    if (std::rename(QFile::encodeName(f.made).constData(), QFile::encodeName(f.target).constData()) != 0)
        throw std::runtime_error("cannot write " + f.target.toStdString());
}

} // namespace

Placed PutInPlace(const std::vector<MadeFile>& files, const QString& manifest, bool replaceAll) {
    // Absolute on both sides: a relative target would be recorded as given.
    const QDir base(QFileInfo(manifest).absolutePath());
    const Manifest before = Read(manifest);
    Manifest after;
    Placed placed;
    try {
        for (const MadeFile& f : files) {
            // The key is the target's path relative to the manifest's directory, the same form
            // that Read returns.
            const QString name = base.relativeFilePath(QFileInfo(f.target).absoluteFilePath());
            const std::optional<QByteArray> made = HashOf(f.made);
            if (!made) throw std::runtime_error("cannot read " + f.made.toStdString());
            const std::optional<QByteArray> now = HashOf(f.target);
            const auto recorded = before.find(name);
            // exists() follows links, so a dangling symlink also counts as present.
            const bool present = QFileInfo(f.target).exists() || QFileInfo(f.target).isSymLink();
            // Ours when the target is absent, already identical, or unchanged since the last
            // install. For example, with record abc, current abc and made def, the file is
            // replaced; if the current digest is xyz, it is kept.
            const bool ours = !present || now == made || (now && recorded != before.end() && *now == recorded->second);
            if (replaceAll || ours) {
                // An identical target is not rewritten but stays recorded.
                if (now != made) {
                    Install(f);
                    placed.written.push_back(name.toStdString());
                }
                after[name] = *made;
            } else {
                placed.kept.push_back(name.toStdString());
                // A kept file keeps its old record, so later runs still compare it against what
                // was last installed.
                if (recorded != before.end()) after[name] = recorded->second;
            }
        }
    } catch (...) {
        // What was put in place so far stays recorded; the rest keeps its old record.
        for (const auto& [name, digest] : before) after.try_emplace(name, digest);
        Write(manifest, after);
        throw;
    }
    // On success the manifest lists only the files passed in this call.
    Write(manifest, after);
    return placed;
}
