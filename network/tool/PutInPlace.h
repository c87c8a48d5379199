// Puts freshly made files of the sample network in place without losing a
// file the user changed. A manifest beside the program's files records what
// the tool last wrote ("<sha256>  <path>" lines, as sha256sum writes them,
// paths relative to the manifest's folder).
#pragma once

#include <QString>

#include <string>
#include <vector>

struct MadeFile {
    QString made;   // where the tool made it
    QString target; // where it belongs
};

// The targets as the manifest names them (relative to its folder).
struct Placed {
    std::vector<std::string> written; // took the new file
    std::vector<std::string> kept;    // changed since the tool wrote them
};

// Each target that is missing, still exactly what the manifest records, or
// already equal to the new file takes the new file (synced, then renamed
// over it in one step); any other target is kept. With replaceAll every
// target takes the new file. The manifest is rewritten, also when a rename
// fails (which throws std::runtime_error).
Placed PutInPlace(const std::vector<MadeFile>& files, const QString& manifest, bool replaceAll);
