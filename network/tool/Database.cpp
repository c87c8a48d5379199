#include "Database.h"
void WriteDatabase(const std::string&) {}
