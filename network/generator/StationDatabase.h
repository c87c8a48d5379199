// Writes the tables "Station" and "Train" of the sample network.
#pragma once
#include <string>

namespace network {

// Writes the database file at dbPath, replacing an existing file only once
// the new one is complete (written beside it, then renamed over it).
// Throws std::runtime_error with the engine's message on failure.
void WriteStationDatabase(const std::string& dbPath);

} // namespace network
