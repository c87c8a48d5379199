// Colour keying of pictures. Only platform sources include this header.
#pragma once

#include <QImage>
#include <QPixmap>

#include <optional>

// The picture with every pixel of the key colour (alpha aside) made clear
// (all bits zero) and every other pixel kept as it is. Without a key, the
// colour of the top-left pixel is the key.
QPixmap ColourKeyed(const QImage& picture, std::optional<QRgb> key = std::nullopt);

// The same, made once for a picture and a key and then reused while the
// picture lives: a small process-wide cache keyed by the picture's data.
QPixmap PreparedColourKeyed(const QImage& picture, std::optional<QRgb> key = std::nullopt);
