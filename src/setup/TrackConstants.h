// Sizes and positions shared by the track view, the loader and the running station.
#pragma once

// The left edge of a train or a door overlay that is out of sight.
constexpr int kParkedLeft = -4000;
// The door overlays' drawing surface.
constexpr int kDoorSurfaceWidth = 3000;
constexpr int kDoorSurfaceHeight = 26;
// One platform tile.
constexpr int kTileWidth = 150;
constexpr int kTileHeight = 69;
// The platform tiles Form/Tile00..Tile10.
constexpr int kTileCount = 11;
