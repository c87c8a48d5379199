// File operations of the desktop: copy, make folders, delete to the trash.
// Paths are the program's own (CP932, backslashes allowed).
#pragma once

#include "AnsiString.h"

// Copies a file, replacing one of the same name; false on failure.
bool CopyFileReplacing(const AnsiString& from, const AnsiString& to);

// Creates a folder with every missing parent; false on failure. An empty
// path raises EInOutError "ディレクトリを作成することができません".
bool ForceDirectories(const AnsiString& dir);

// Moves one file to the trash, as the desktop does: asks the user to confirm
// and reports its own failure. Returns whether the file went.
bool DeleteToTrash(const AnsiString& path);
