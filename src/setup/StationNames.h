// The names of the network's lines and stations as the program's texts.
#pragma once

#include "AnsiString.h"

#include <string_view>

// ROSEN_J of the line of a StationCode ("A01" -> line A's name).
const AnsiString& LineNameOf(std::string_view code);
// EKI_J of a StationCode.
const AnsiString& StationNameOf(std::string_view code);
// The station menu item's caption: "<EKI_J> - <EKI_E>".
const AnsiString& StationCaptionOf(std::string_view code);
