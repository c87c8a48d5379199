// Colours ($00BBGGRR values), fonts and the mapping of the forms' font names.
#pragma once

#include "AnsiString.h"
#include <cstdint>
#include <string>

class QColor;
class QFont;

using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clNavy = 0x800000;

QColor ToQColor(TColor c);
inline TColor RGBColor(int r, int g, int b) {
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

struct TFont {
    std::string Name = "ＭＳ Ｐゴシック"; // as the forms name it, UTF-8; mapped by MakeQFont
    int Height = 12;                      // pixels
    TColor Color = clBlack;
    bool Bold = false;
    bool Underline = false;
};

// The font names that the forms ask for, mapped to the Japanese fonts installed here.
QFont MakeQFont(const TFont& f);

// Pixels from the top of a line of text to its baseline, as the forms' fonts
// have it: the em box of the Japanese fonts, 0.88 of the font height above
// the baseline. (Qt's ascent of Noto Sans CJK JP is 1.16 of the height, which
// would push the text down out of its label.)
int TextAscent(int pixelHeight);
