/*
 * Turns the forms' $00BBGGRR colours and named fonts into Qt colours and fonts, and gives the
 * baseline offset used to place the forms' text.
 */
#include "Graphics.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <string>

QColor ToQColor(TColor c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// Rounds to the nearest pixel: a 12-pixel font gives (1056 + 50) / 100 = 11.
int TextAscent(int pixelHeight) { return (pixelHeight * 88 + 50) / 100; }

QFont MakeQFont(const TFont& f) {
    QString family;
    bool heavy = false;
    QString q = QString::fromStdString(f.Name);
    if (q.contains(QStringLiteral("創英角"))) {
        family = QStringLiteral("Noto Sans CJK JP");
        heavy = true;
    } else if (q.contains(QStringLiteral("Tahoma"))) {
        family = QStringLiteral("DejaVu Sans");
    } else {
        family = QStringLiteral("IPAPGothic");
    }
    QFont font(family);
    // A height of zero or below falls back to 12 pixels.
    font.setPixelSize(f.Height > 0 ? f.Height : 12);
    font.setWeight(heavy ? QFont::Black : (f.Bold ? QFont::Bold : QFont::Normal));
    font.setUnderline(f.Underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
