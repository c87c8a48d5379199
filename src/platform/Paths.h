// File-system paths at the edge: the program builds its paths as CP932 text
// with backslashes; the file system wants UTF-8 with '/'.
#pragma once

#include "AnsiString.h"
#include <string>

// CP932 path with '\' separators -> UTF-8 path with '/' separators.
// The conversion to UTF-8 comes first, so a trail byte 0x5C of a double-byte
// character is never taken for a separator.
std::string LocalPath(const AnsiString& path);
