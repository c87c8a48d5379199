/*
 * Draws the logo on white. A dark rounded badge is painted first and crossed by one diagonal
 * stripe per line colour, cut to the badge's shape, with a white ring near its top. Beside it come
 * the bold product name, the spaced subtitle and a row of bars, one per colour, under the text. A
 * fixed set of three colours stands in when no lines are given.
 */
#include "ArtLogo.h"
#include "ArtCommon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace art {

QImage DrawLogo(const std::vector<network::Line>& lines) {
    QImage img(kLogoWidth, kLogoHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);

    std::vector<QColor> colours;
    for (const auto& l : lines) colours.push_back(FromBgr(l.color));
    // Without the fallback, an empty list would leave no stripes and would divide 140 by zero when
    // the bar width is worked out below.
    if (colours.empty()) colours = {QColor(230, 120, 30), QColor(40, 150, 80), QColor(40, 110, 200)};

    // Emblem: a rounded square crossed by the lines' colours.
    const QRectF badge(4, 6, 42, 42);
    QPainterPath clip;
    clip.addRoundedRect(badge, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 44, 60));
    p.drawPath(clip);
    // The stripes start 4 px outside the badge on both sides, so the clip trims them to the
    // rounded corners.
    p.setClipPath(clip);
    for (size_t i = 0; i < colours.size(); ++i) {
        // Stripes are 8 px apart and each climbs 18 px from left to right. With the badge top at
        // 6, the third stripe (i = 2) is centred at y = 36. Stripes past the badge bottom are
        // clipped away.
        const double y = badge.top() + 14 + 8.0 * i;
        p.setPen(QPen(colours[i], 5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(badge.left() - 4, y + 10), QPointF(badge.right() + 4, y - 8));
    }
    // The text and bars lie right of the badge, so they would be clipped out if clipping stayed
    // on.
    p.setClipping(false);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(badge.center().x(), badge.top() + 9), 4.5, 4.5);

    // Product name and the network's name.
    QFont name("Noto Sans CJK JP");
    name.setPixelSize(22);
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(36, 44, 60));
    p.drawText(QRect(52, 2, 146, 28), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("ﾄﾞﾗﾝｾﾞﾙII"));
    QFont sub("Noto Sans CJK JP");
    sub.setPixelSize(10);
    sub.setBold(true);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(sub);
    p.setPen(QColor(96, 104, 118));
    p.drawText(QRect(53, 28, 146, 14), Qt::AlignLeft | Qt::AlignVCenter, "TALVENOR SUBWAY");
    // The 140 px from x = 54 are shared equally. With three colours each bar gets about 46.7 px,
    // and 2 px of it is left as a gap.
    const double barW = 140.0 / colours.size();
    for (size_t i = 0; i < colours.size(); ++i) p.fillRect(QRectF(54 + barW * i, 44, barW - 2, 3), colours[i]);
    p.end();
    return img;
}

} // namespace art
