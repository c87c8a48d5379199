// Splits one line of stored text into items, as comma text is read:
// blanks and commas separate, double quotes enclose items with blanks or
// commas (a doubled quote stands for one), a double-byte character (a lead
// byte and a byte that can trail it) is stepped over whole, two commas give
// an empty item and a trailing comma gives nothing.
#pragma once

#include "AnsiString.h"
#include <vector>

std::vector<AnsiString> SplitCommaList(const AnsiString& line);
