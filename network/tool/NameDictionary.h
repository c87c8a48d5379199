// The MeCab user dictionary of the network's names, which the program loads
// when it lies beside the database: each name one word, read as the network
// gives it.
#pragma once
#include <string>

// The dictionary beside the database at dbPath: the same name with the extension ".dic".
std::string NameDictionaryPath(const std::string& dbPath);

// The dictionary's digest beside it: the same name with ".sha256" added,
// one line as sha256sum writes it. The program loads only a dictionary that
// matches its digest.
std::string NameDictionaryDigestPath(const std::string& dbPath);

// Compiles the dictionary against MeCab's IPA dictionary (UTF-8) and writes it
// beside the database, replacing an existing file only once the new one is
// complete, and then its digest. Throws std::runtime_error when the IPA
// dictionary is missing.
void WriteNameDictionary(const std::string& dbPath);
