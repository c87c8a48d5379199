// File operations of the desktop: copy, make folders, delete to the trash.
// Paths are the program's own (CP932, backslashes allowed).
#pragma once

#include "AnsiString.h"

// Copies a file, replacing one of the same name; false on failure. The copy
// is made beside the target under a name of its own (".copy-" and six
// characters), synced and renamed over it, so a failure at any step leaves
// the old file whole.
bool CopyFileReplacing(const AnsiString& from, const AnsiString& to);
// Tests stand in for rename(2) to make the last step fail; nullptr restores it.
using RenameCall = int (*)(const char* from, const char* to);
void SetRenameCall(RenameCall call);

// Creates a folder with every missing parent; false on failure. An empty
// path raises EInOutError "ディレクトリを作成することができません".
bool ForceDirectories(const AnsiString& dir);

// Moves one file to the trash, as the desktop does: asks the user to confirm
// and reports its own failure. Returns whether the file went.
bool DeleteToTrash(const AnsiString& path);
