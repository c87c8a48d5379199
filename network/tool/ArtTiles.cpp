/*
 * Paints each platform tile, kTileWidth by kTileHeight, from plain fill rectangles and a few
 * polygons. DrawTile checks the index and paints the tile's own furniture first, using DrawContent
 * or, for tile 5, the mirrored flight of stairs. It then lays the roof, the platform with its
 * track bed and the left pillar over that furniture, so these shared parts cover anything that
 * strays into their rows. Every tile keeps the same vertical bands: roof in rows 0 to 7, furniture
 * standing on the floor line at row 50, and track bed from row 62 to the bottom. The finished
 * canvas goes through FlattenOnto with kMagenta.
 */
#include "ArtTiles.h"
#include "ArtCommon.h"

#include <QPainter>
#include <QPolygon>
#include <stdexcept>

namespace art {
namespace {

constexpr int W = kTileWidth;
constexpr int kFloorTop = 50; // top of the platform floor
constexpr int kFaceTop = 53;  // the platform edge's face
constexpr int kBedTop = 62;   // track bed
constexpr int kPillarW = 10;

const QColor kSteel(120, 126, 134);
const QColor kSteelDark(84, 88, 96);

// Rows 0–1 form a dark edge, rows 2–6 a light panel and row 7 a shadow, limited to the columns
// from and to. Ribs sit 25 px in and then every 50 px, at 25, 75 and 125 on a full tile, so they
// line up from one tile to the next.
void Roof(QPainter& p, int from = 0, int to = W) {
    p.fillRect(from, 0, to - from, 2, QColor(86, 90, 98));
    p.fillRect(from, 2, to - from, 5, QColor(214, 217, 222));
    for (int x = from + 25; x < to; x += 50) p.fillRect(x, 2, 1, 5, QColor(188, 192, 198));
    p.fillRect(from, 7, to - from, 1, QColor(150, 154, 162));
}

// A fitting hung under the roof: a housing on row 8 and a lit strip on rows 9–10, inset one pixel
// at each end.
void Lamp(QPainter& p, int x0, int x1) {
    p.fillRect(x0, 8, x1 - x0, 1, QColor(170, 172, 176));
    p.fillRect(x0 + 1, 9, x1 - x0 - 2, 2, QColor(252, 250, 232));
}

// From the floor line down: edge at row 50, tactile strip at 51–52, face line at 53, face at 54–58
// with grooves every 75 px from 37, shadow at 59–61, and track bed from 62 to 68.
void Platform(QPainter& p, int from = 0, int to = W) {
    p.fillRect(from, kFloorTop, to - from, 1, QColor(160, 158, 152));
    p.fillRect(from, kFloorTop + 1, to - from, 2, QColor(232, 192, 52)); // tactile strip
    p.fillRect(from, kFaceTop, to - from, 1, QColor(178, 175, 168));
    p.fillRect(from, kFaceTop + 1, to - from, kBedTop - kFaceTop - 4, QColor(146, 143, 136));
    for (int x = from + 37; x < to; x += 75) p.fillRect(x, kFaceTop + 1, 1, 5, QColor(126, 123, 117));
    p.fillRect(from, kBedTop - 3, to - from, 3, QColor(74, 72, 68)); // shadow under the edge
    p.fillRect(from, kBedTop, to - from, kTileHeight - kBedTop, QColor(84, 78, 72));
    // Ballast: a fixed speckle.
    unsigned s = 12345;
    // The seed restarts on every call, so every tile gets the same dots; across a full width this
    // paints 150 / 3 = 50 dots.
    for (int i = 0; i < (to - from) / 3; ++i) {
        // A linear congruential step in unsigned arithmetic, so it wraps modulo 2^32 instead of
        // overflowing.
        s = s * 1103515245u + 12345u;
        // Separate bit ranges of the one state pick x, y and the shade; y stays in rows 63 to 68,
        // below the bed's top row.
        const int x = from + (int)((s >> 8) % (unsigned)(to - from));
        const int y = kBedTop + 1 + (int)((s >> 20) % (unsigned)(kTileHeight - kBedTop - 1));
        p.fillRect(x, y, 1, 1, (s >> 5) & 1 ? QColor(112, 104, 96) : QColor(62, 58, 54));
    }
}

// A kPillarW-wide pillar with a capital two pixels wider at rows 8–9, cladding from row 10 to the
// floor, a band at rows 26–29 and a base at 45–49. DrawTile puts it at x 0 on every tile, so tiles
// laid side by side show a pillar every kTileWidth pixels.
void Pillar(QPainter& p, int x) {
    p.fillRect(x, 8, kPillarW + 2, 2, QColor(150, 154, 162));           // capital
    p.fillRect(x, 10, kPillarW, kFloorTop - 10, QColor(228, 222, 208)); // tiled cladding
    p.fillRect(x, 10, 1, kFloorTop - 10, QColor(246, 242, 232));
    p.fillRect(x + kPillarW - 2, 10, 2, kFloorTop - 10, QColor(196, 190, 176));
    p.fillRect(x, 26, kPillarW, 4, QColor(70, 96, 132));              // band
    p.fillRect(x, kFloorTop - 5, kPillarW, 5, QColor(140, 138, 132)); // base
}

// Top rail at rows 33–34, mid rail at row 41, balusters every 6 px from x0 and a 2 px end post
// finishing at x1.
void Railing(QPainter& p, int x0, int x1) {
    p.fillRect(x0, 33, x1 - x0, 2, kSteel);
    p.fillRect(x0, 41, x1 - x0, 1, kSteelDark);
    for (int x = x0; x < x1; x += 6) p.fillRect(x, 35, 1, kFloorTop - 35, kSteelDark);
    p.fillRect(x1 - 2, 33, 2, kFloorTop - 33, kSteel);
}

// A bench of count seats 12 px wide, on a rail count * 12 + 2 long, with legs at every second
// joint. For 6 seats from x 40 the rail ends at 114 and the legs stand at 40, 64, 88 and 112.
void Seats(QPainter& p, int x0, int count) {
    const QColor seat(60, 118, 178), seatDark(44, 92, 142);
    const int w = 12;
    p.fillRect(x0, 42, count * w + 2, 2, kSteel);
    for (int i = 0; i < count; ++i) {
        const int x = x0 + 1 + i * w;
        p.fillRect(x + 1, 31, w - 2, 8, seat);
        p.fillRect(x + 1, 31, w - 2, 1, seat.lighter(130));
        p.fillRect(x, 39, w, 3, seatDark);
    }
    for (int i = 0; i <= count; i += 2) p.fillRect(x0 + i * w, 44, 2, kFloorTop - 44, kSteelDark);
}

void VendingMachine(QPainter& p, int x0) {
    const int w = 24;
    p.fillRect(x0, 19, w, kFloorTop - 19, QColor(196, 52, 48));
    p.fillRect(x0, 19, w, 2, QColor(230, 90, 80));
    p.fillRect(x0 + 2, 22, w - 4, 14, QColor(236, 240, 244)); // lit showcase
    const QColor cans[] = {QColor(40, 120, 200), QColor(240, 170, 40), QColor(60, 170, 90), QColor(200, 60, 60)};
    // A 5 by 3 grid of cans 4 px apart; (row + i) % 4 shifts the colour by one on each row, which
    // makes diagonal runs of colour.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5; ++i) p.fillRect(x0 + 3 + i * 4, 23 + row * 4, 2, 3, cans[(row + i) % 4]);
    p.fillRect(x0 + 16, 38, 4, 5, QColor(60, 60, 64)); // coin slot panel
    p.fillRect(x0 + 3, 44, 12, 3, QColor(40, 40, 44)); // outlet
    p.fillRect(x0 + w - 1, 19, 1, kFloorTop - 19, QColor(150, 40, 36));
}

// A 36 px board on two legs: a frame, a pale sheet, three coloured notices and a white sheet with
// five ruled lines.
void NoticeBoard(QPainter& p, int x0) {
    const int w = 36;
    p.fillRect(x0 + 4, 38, 2, kFloorTop - 38, kSteelDark);
    p.fillRect(x0 + w - 6, 38, 2, kFloorTop - 38, kSteelDark);
    p.fillRect(x0, 20, w, 19, QColor(98, 104, 114));
    p.fillRect(x0 + 2, 22, w - 4, 15, QColor(240, 236, 224));
    p.fillRect(x0 + 4, 24, 9, 11, QColor(86, 150, 196));
    p.fillRect(x0 + 15, 24, 8, 5, QColor(226, 124, 84));
    p.fillRect(x0 + 15, 31, 8, 4, QColor(120, 176, 110));
    p.fillRect(x0 + 25, 24, 7, 11, QColor(250, 250, 250));
    for (int y = 25; y < 35; y += 2) p.fillRect(x0 + 26, y, 5, 1, QColor(140, 140, 140));
}

void LitterBin(QPainter& p, int x0) {
    p.fillRect(x0, 38, 18, kFloorTop - 38, QColor(150, 154, 160));
    p.fillRect(x0, 38, 18, 2, QColor(110, 114, 120));
    const QColor bins[] = {QColor(60, 130, 200), QColor(80, 160, 90), QColor(220, 150, 40)};
    for (int i = 0; i < 3; ++i) p.fillRect(x0 + 2 + i * 5, 41, 4, 2, bins[i]);
}

// Stairs rising to the right from the floor into the roof.
void StairsUp(QPainter& p) {
    // The flight runs from x 16 to the right edge in 14 treads of 134 / 14 ≈ 9.57 px, each 3 px
    // higher than the last. The top tread therefore lands on row 50 − 42 = 8, just under the roof.
    const int x0 = 16, x1 = W, steps = 14;
    const double tread = double(x1 - x0) / steps;
    const int rise = 3;
    QPolygon side;
    side << QPoint(x0, kFloorTop);
    for (int i = 0; i < steps; ++i) {
        const int x = x0 + (int)(i * tread);
        const int y = kFloorTop - (i + 1) * rise;
        // Each step adds the start and the end of its tread at the same height, so the outline is
        // a staircase that closes back down to the floor at both ends.
        side << QPoint(x, y) << QPoint(x0 + (int)((i + 1) * tread), y);
    }
    side << QPoint(x1, kFloorTop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 200, 186));
    p.drawPolygon(side);
    // Step nosings and a band along the stringer.
    for (int i = 0; i < steps; ++i) {
        const int x = x0 + (int)(i * tread);
        // (int)tread + 1 makes each nosing one pixel wider, to bridge the rounding gap between
        // treads.
        p.fillRect(x, kFloorTop - (i + 1) * rise, (int)tread + 1, 1, QColor(120, 116, 108));
    }
    // The handrail follows the steps, posts down to the nosings.
    p.setPen(QPen(kSteel, 2));
    // The rail starts 17 px above the floor at x0 and climbs at rise / tread, the slope of the
    // stairs, reaching 42 px higher at the right edge. DrawTile paints the roof later, and it
    // covers the part of the rail in rows 0 to 7.
    p.drawLine(QPointF(x0, kFloorTop - 17), QPointF(x1, kFloorTop - 17 - (x1 - x0) * rise / tread));
    p.setPen(Qt::NoPen);
    // Posts stand on steps 1, 4, 7, 10 and 13, each 2 px right of its tread's start, with the top
    // read off the rail line. For step 1, x is 27 and the top is 50 − 17 − 3 = 30, and 15 px of
    // post bring it down to row 44, that step's nosing.
    for (int i = 1; i < steps; i += 3) {
        const int x = x0 + (int)(i * tread) + 2;
        const int top = kFloorTop - 17 - (int)((x - x0) * rise / tread);
        p.fillRect(x, top, 1, 15, kSteelDark);
    }
    // The soffit panel under the rising flight.
    p.fillRect(x0, kFloorTop - 1, x1 - x0, 1, QColor(170, 164, 150));
}

// With postLeft the rail spans x 18 to the right edge and the end post stands at 15–18. Otherwise
// it spans 0 to 142, with the post at 142–145. The sign moves with it, to x 70 or x 40.
void StairwellRail(QPainter& p, bool postLeft) {
    // A waist-high balustrade along the opening; its end post on one side.
    const int x0 = postLeft ? 18 : 0, x1 = postLeft ? W : W - 8;
    p.fillRect(x0, 36, x1 - x0, kFloorTop - 36, QColor(176, 196, 206));
    p.fillRect(x0, 36, x1 - x0, 1, QColor(204, 220, 228));
    p.fillRect(x0, 34, x1 - x0, 2, kSteel);
    for (int x = x0 + 24; x < x1; x += 30) p.fillRect(x, 36, 1, kFloorTop - 36, kSteelDark);
    const int post = postLeft ? x0 - 3 : x1;
    p.fillRect(post, 31, 4, kFloorTop - 31, kSteelDark);
    // Exit sign over the stairwell.
    const int sx = postLeft ? 70 : 40;
    p.fillRect(sx + 9, 8, 1, 4, kSteelDark);
    p.fillRect(sx + 29, 8, 1, 4, kSteelDark);
    // A 40 by 9 sign hung from two rods at rows 8–11; its arrow is a triangle pointing down, with
    // the apex at row 19.
    p.fillRect(sx, 12, 40, 9, QColor(250, 206, 40));
    QPolygon arrow;
    arrow << QPoint(sx + 20, 19) << QPoint(sx + 15, 14) << QPoint(sx + 25, 14);
    p.setBrush(QColor(30, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawPolygon(arrow);
}

// A wall from x 12 to the right edge in courses 6 px high with joints every 12 px, shifted 6 px on
// odd courses. It has a band at rows 38–39 and a door at x 92–113.
void WallBlock(QPainter& p) {
    const int x0 = 12;
    p.fillRect(x0, 8, W - x0, kFloorTop - 8, QColor(222, 216, 202));
    for (int y = 14; y < kFloorTop; y += 6) p.fillRect(x0, y, W - x0, 1, QColor(204, 198, 184));
    for (int y = 8, row = 0; y < kFloorTop; y += 6, ++row)
        for (int x = x0 + (row % 2 ? 6 : 0); x < W; x += 12) p.fillRect(x, y, 1, 6, QColor(210, 204, 190));
    p.fillRect(x0, 38, W - x0, 2, QColor(70, 96, 132)); // dado band
    // A service door with a small plate.
    p.fillRect(92, 24, 22, kFloorTop - 24, QColor(132, 140, 150));
    p.fillRect(93, 25, 20, kFloorTop - 25, QColor(156, 164, 174));
    p.fillRect(109, 36, 2, 3, QColor(60, 60, 64));
    p.fillRect(96, 28, 8, 5, QColor(240, 240, 236));
}

// Paints only the furniture that belongs to one tile. Index 5 has no case because DrawTile mirrors
// tile 4's flight for it, and any other index without a case is left bare.
void DrawContent(QPainter& p, int index) {
    switch (index) {
    case 0:
        Lamp(p, 60, 110);
        Railing(p, kPillarW, 42);
        break;
    case 1:
        Lamp(p, 55, 105);
        LitterBin(p, 100);
        break;
    case 2:
        Lamp(p, 55, 105);
        Seats(p, 40, 6);
        break;
    case 3:
        Lamp(p, 55, 105);
        NoticeBoard(p, 16);
        VendingMachine(p, 60);
        Seats(p, 96, 4);
        break;
    case 4: StairsUp(p); break;
    case 6: StairwellRail(p, true); break;
    case 7: StairwellRail(p, false); break;
    case 8: WallBlock(p); break;
    case 9:
        Lamp(p, 40, 90);
        Railing(p, 112, W);
        break;
    case 10:
        Lamp(p, 55, 105);
        NoticeBoard(p, 24);
        VendingMachine(p, 88);
        break;
    }
}

} // namespace

QImage DrawTile(int index) {
    // Any index outside 0 to kTileCount − 1 throws std::out_of_range before anything is painted.
    if (index < 0 || index >= kTileCount) throw std::out_of_range("no platform tile " + std::to_string(index));
    QImage canvas = Canvas(W, kTileHeight);
    QPainter p(&canvas);
    // The flight is painted on its own canvas and flipped left to right. Only the flight is
    // mirrored; the roof, platform and pillar painted afterwards keep their usual orientation.
    if (index == 5) {
        // Stairs rising to the left: the flight of tile 4, mirrored.
        QImage flight = Canvas(W, kTileHeight);
        QPainter q(&flight);
        StairsUp(q);
        q.end();
        p.drawImage(0, 0, flight.mirrored(true, false));
    } else {
        DrawContent(p, index);
    }
    // Tile 9 stops its roof 6 px short of the right edge, and every other tile roofs the full
    // width.
    Roof(p, 0, index == 9 ? W - 6 : W);
    Platform(p);
    Pillar(p, 0);
    // The painter must end before the canvas is flattened.
    p.end();
    return FlattenOnto(canvas, kMagenta);
}

} // namespace art
