// Small helpers shared by the picture makers.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>

namespace art {

// The colour that platform tiles and train pictures use for "see-through".
inline const QColor kMagenta(255, 0, 255);

// $00BBGGRR, as the network stores colours, to a QColor.
QColor FromBgr(uint32_t bgr);

// A transparent ARGB canvas of the given size.
QImage Canvas(int width, int height);

// Turns a canvas into an opaque picture: pixels less than half covered become
// the key colour, the others their own colour made opaque. No opaque pixel is
// left equal to the key colour, so the key marks exactly the see-through parts.
QImage FlattenOnto(const QImage& canvas, const QColor& key);

// Writes a 24-bit Windows bitmap, whatever the file's extension.
void SaveBmp(const QImage& image, const QString& path);
void SavePng(const QImage& image, const QString& path);

} // namespace art
