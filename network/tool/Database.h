#pragma once
#include <string>
// Writes Velkaro.db with the tables Station and Train (replacing the file).
void WriteDatabase(const std::string& dbPath);
