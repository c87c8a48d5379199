// Paths as the program writes them (backslashes, CP932) to file-system paths.
#pragma once

#include "AnsiString.h"
#include <string>

// Backslashes become '/', CP932 becomes UTF-8.
std::string LocalPath(const AnsiString& programPath);

// A name taken from data and used as one path part (line, station, file stem):
// throws Exception when it contains '/', '\', a ".." part or a NUL byte.
void CheckPathPart(const AnsiString& name);

// The folder of the running executable, without a trailing separator (the root keeps its own).
AnsiString ProgramDir();
