// The platform tiles: sections of platform seen from the side.
#pragma once

#include <QImage>

namespace art {

inline constexpr int kTileWidth = 150;
inline constexpr int kTileHeight = 69;
inline constexpr int kTileCount = 11;

// Tile 0 left end, 1 plain, 2 seats, 3 notice board + vending machine + seats,
// 4 stairs rising right, 5 stairs rising left, 6 stairwell railing left,
// 7 stairwell railing right, 8 wall block, 9 right end, 10 notice board +
// vending machine. Magenta where the platform is see-through.
QImage DrawTile(int index);

} // namespace art
