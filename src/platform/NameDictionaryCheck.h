// The names' dictionary lies beside the database (Velkaro.db: Velkaro.dic)
// with its digest beside it (Velkaro.dic.sha256, one line as sha256sum writes
// it), both written by the network tool. MeCab does not check a compiled
// dictionary and a damaged one can crash it, so a dictionary is loaded only
// when it matches its digest; otherwise the names are read as MeCab's own
// dictionary reads them, as without a dictionary.
#pragma once

#include "AnsiString.h"

#include <string>

// The dictionary's path when it matches its digest, else empty.
std::string UsableNameDictionary(const std::string& dictionaryPath);

// For the user, the dictionary beside the database at databasePath that is
// not loaded, named with the reason; empty when there is none or it matches.
AnsiString NameDictionaryRefusal(const std::string& databasePath);
