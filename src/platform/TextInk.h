// The pixels a text covers when drawn at (0, 0) on its baseline.
// Only platform sources include this header.
#pragma once

#include <QRect>

class QFont;
class QString;

// Measured by drawing the text (the font metrics' tight rectangle of a whole
// string can miss a glyph's descender).
QRect ScannedInkRect(const QFont& font, const QString& text);
// The same rectangle, measured once per font and text for the whole program.
QRect InkRect(const QFont& font, const QString& text);
