// The about box's logo.
#pragma once

#include "Network.h"
#include <QImage>
#include <vector>

namespace art {

inline constexpr int kLogoWidth = 200;
inline constexpr int kLogoHeight = 54;

// 200 x 54 on white, with the product name and "TALVENOR SUBWAY".
QImage DrawLogo(const std::vector<network::Line>& lines);

} // namespace art
