/*
 * Writes the database by handing the path to network::WriteStationDatabase.
 */
#include "Database.h"
#include "StationDatabase.h"

void WriteDatabase(const std::string& dbPath) { network::WriteStationDatabase(dbPath); }
