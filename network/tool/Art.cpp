#include "Art.h"
void WriteArt(const std::string&) {}
