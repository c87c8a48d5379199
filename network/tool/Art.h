#pragma once
#include <string>
// Writes the pictures and sounds below the program folder: Train/, Train/Door/,
// Sound/, the platform tiles, the route map and the logo.
void WriteArt(const std::string& programDir);
