#pragma once
#include "Network.h"
#include <string>
#include <vector>
// Writes the pictures and sounds below the program folder: Train/, Train/Door/,
// Sound/, the platform tiles, the route map and the logo.
void WriteArt(const std::string& programDir);
// The same for the given lines (WriteArt uses the sample network's).
void WriteArtFor(const std::string& programDir, const std::vector<network::Line>& lines);
