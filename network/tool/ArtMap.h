// The route map: the three lines with a mark and the name at each station.
#pragma once

#include "Network.h"
#include <QImage>
#include <vector>

namespace art {

inline constexpr int kMapSize = 640;

// 640 x 640 on white. Each station's mark is centred on its (mapX, mapY);
// stations of several lines at one point share one mark.
QImage DrawRouteMap(const std::vector<network::Line>& lines);

} // namespace art
