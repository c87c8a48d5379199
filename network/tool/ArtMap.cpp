/*
 * Draws the square route map. One mark is made for each distinct map point, and a point that
 * several stations share becomes an interchange. The title and line key go in the corner with the
 * fewest marks near it. Then the lines are drawn as polylines, the marks on top of them, and
 * finally the names. Each name takes the best-scoring of eight places around its mark. Names are
 * placed in mark order, so earlier marks get first choice.
 */
#include "ArtMap.h"
#include "ArtCommon.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <limits>

namespace art {
namespace {

constexpr int kMark = 6;    // radius of a station's mark
constexpr int kBigMark = 8; // radius of an interchange's mark
constexpr int kLineWidth = 6;
const char* const kFontFamily = "IPAGothic";

struct Mark {
    QPoint at;
    QString name;
    QColor colour;
    bool interchange = false;
    QRect box() const {
        // The box is 2 px wider than the mark on each side: 17 x 17 for a station and 21 x 21 for
        // an interchange.
        const int r = (interchange ? kBigMark : kMark) + 2;
        return QRect(at.x() - r, at.y() - r, 2 * r + 1, 2 * r + 1);
    }
};

std::vector<Mark> Marks(const std::vector<network::Line>& lines) {
    std::vector<Mark> marks;
    for (const auto& line : lines)
        for (const auto& st : line.stations) {
            const QPoint at(st.mapX, st.mapY);
            bool seen = false;
            // Points must match exactly. A repeated point only flags the existing mark, which
            // keeps the name and colour of the first station and line seen there.
            for (auto& m : marks)
                if (m.at == at) {
                    m.interchange = true;
                    seen = true;
                }
            if (!seen) marks.push_back({at, QString::fromStdString(st.nameJ), FromBgr(line.color)});
        }
    return marks;
}

bool SegmentHitsRect(QPointF a, QPointF b, const QRectF& r) {
    const int n = 24;
    // Checks 25 evenly spaced points, both ends included, so a rectangle that the segment only
    // grazes between two samples is not counted.
    for (int i = 0; i <= n; ++i)
        if (r.contains(a + (b - a) * (double(i) / n))) return true;
    return false;
}

// Chooses a place for each name beside its mark: never over another mark or
// off the map, and as far as possible off the lines and other names.
std::vector<QRect> PlaceNames(const std::vector<Mark>& marks, const std::vector<network::Line>& lines,
                              const QFontMetrics& fm, const QRect& reserved) {
    std::vector<QRect> placed;
    for (size_t i = 0; i < marks.size(); ++i) {
        const Mark& m = marks[i];
        const int w = fm.horizontalAdvance(m.name) + 2, h = fm.height();
        const int gap = (m.interchange ? kBigMark : kMark) + 3;
        const int cx = m.at.x(), cy = m.at.y();
        // Right, left, above and below come first, then the four diagonals drawn 2 to 4 px closer
        // in.
        const QRect candidates[] = {
            {cx + gap, cy - h / 2, w, h},
            {cx - gap - w, cy - h / 2, w, h},
            {cx - w / 2, cy - gap - h, w, h},
            {cx - w / 2, cy + gap, w, h},
            {cx + gap - 2, cy - gap - h + 4, w, h},
            {cx + gap - 2, cy + gap - 4, w, h},
            {cx - gap - w + 2, cy - gap - h + 4, w, h},
            {cx - gap - w + 2, cy + gap - 4, w, h},
        };
        QRect best = candidates[0];
        double bestScore = std::numeric_limits<double>::max();
        for (int c = 0; c < 8; ++c) {
            const QRect& r = candidates[c];
            // The penalties fall in tiers: 1e6 for leaving the map, 1e5 for each mark or reserved
            // overlap, 1e3 for each earlier name and 10 for each crossed line. A clean left place
            // (0.1) therefore beats a right place crossing one line (10).
            double score = c * 0.1; // prefer the earlier places
            if (!QRect(2, 2, kMapSize - 4, kMapSize - 4).contains(r)) score += 1e6;
            if (r.intersects(reserved)) score += 1e5;
            for (size_t j = 0; j < marks.size(); ++j)
                if (j != i && r.intersects(marks[j].box())) score += 1e5;
            for (const QRect& other : placed)
                if (r.intersects(other)) score += 1e3;
            for (const auto& line : lines)
                for (size_t k = 0; k + 1 < line.stations.size(); ++k) {
                    const auto& a = line.stations[k];
                    const auto& b = line.stations[k + 1];
                    if (SegmentHitsRect(QPointF(a.mapX, a.mapY), QPointF(b.mapX, b.mapY),
                                        QRectF(r).adjusted(-2, -2, 2, 2)))
                        score += 10;
                }
            // Only a strictly lower score replaces the best, so a tie keeps the earlier place.
            if (score < bestScore) {
                bestScore = score;
                best = r;
            }
        }
        // places[i] belongs to marks[i]; DrawRouteMap draws them by this shared index.
        placed.push_back(best);
    }
    return placed;
}

void HaloText(QPainter& p, const QRect& r, const QString& text, const QFont& font, const QColor& colour) {
    QPainterPath path;
    const QFontMetrics fm(font);
    // The baseline sits at top plus ascent, so the glyphs begin at the rectangle's top, 1 px in
    // from its left.
    path.addText(r.left() + 1, r.top() + fm.ascent(), font, text);
    // A 3 px white outline is drawn under the fill, keeping names readable where they cross a
    // line.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// The title and the key of the lines, in the corner that has no station.
QRect TitleBox(const std::vector<Mark>& marks, int lineCount) {
    // Height grows 16 px per line: three lines give 190 x 78.
    const QSize size(190, 30 + 16 * lineCount);
    const QPoint corners[] = {{10, 10},
                              {kMapSize - 10 - size.width(), 10},
                              {10, kMapSize - 10 - size.height()},
                              {kMapSize - 10 - size.width(), kMapSize - 10 - size.height()}};
    QRect best;
    int fewest = std::numeric_limits<int>::max();
    for (const QPoint& c : corners) {
        const QRect r(c, size);
        int hits = 0;
        for (const Mark& m : marks)
            if (r.adjusted(-40, -12, 40, 12).intersects(m.box())) ++hits;
        if (hits < fewest) {
            fewest = hits;
            best = r;
        }
    }
    return best;
}

} // namespace

QImage DrawRouteMap(const std::vector<network::Line>& lines) {
    QImage img(kMapSize, kMapSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const std::vector<Mark> marks = Marks(lines);
    // This rectangle is later passed to PlaceNames as reserved space, so names keep off the key.
    const QRect title = TitleBox(marks, (int)lines.size());

    // Title and key.
    QFont titleFont(kFontFamily);
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    QFont keyFont(kFontFamily);
    keyFont.setPixelSize(11);
    p.setPen(QColor(40, 44, 52));
    p.setFont(titleFont);
    p.drawText(title.left(), title.top() + 15, QString::fromUtf8("TALVENOR SUBWAY 路線図"));
    p.fillRect(title.left(), title.top() + 20, 170, 1, QColor(160, 164, 172));
    p.setFont(keyFont);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Rows start 32 px below the title top and are 16 px apart, matching the height TitleBox
        // allows.
        const int y = title.top() + 32 + 16 * (int)i;
        p.setPen(QPen(FromBgr(lines[i].color), kLineWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(title.left() + 4, y - 4, title.left() + 28, y - 4);
        p.setPen(QColor(40, 44, 52));
        p.drawText(title.left() + 36, y,
                   QString::fromStdString(lines[i].nameJ) + "  " + QString::fromStdString(lines[i].nameE));
    }

    // The lines.
    for (const auto& line : lines) {
        QPainterPath path;
        for (size_t k = 0; k < line.stations.size(); ++k) {
            // The half-pixel offset centres lines on the same pixel centres as the marks.
            const QPointF at(line.stations[k].mapX + 0.5, line.stations[k].mapY + 0.5);
            if (k == 0) path.moveTo(at);
            else path.lineTo(at);
        }
        p.setPen(QPen(FromBgr(line.color), kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    // The marks: a white disc with a dark rim and a dot in the line's colour;
    // an interchange gets a double ring.
    const QColor rim(44, 48, 56);
    for (const Mark& m : marks) {
        const QPointF c(m.at.x() + 0.5, m.at.y() + 0.5);
        const double r = m.interchange ? kBigMark : kMark;
        p.setPen(QPen(rim, 1.6));
        p.setBrush(Qt::white);
        p.drawEllipse(c, r, r);
        if (m.interchange) {
            p.setBrush(Qt::NoBrush);
            // The inner ring is 3 px smaller, giving an interchange its double rim.
            p.drawEllipse(c, r - 3, r - 3);
            p.setPen(Qt::NoPen);
            p.setBrush(rim);
            p.drawEllipse(c, 2.2, 2.2);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(m.colour);
            p.drawEllipse(c, 2.6, 2.6);
        }
    }

    // The names.
    QFont nameFont(kFontFamily);
    nameFont.setPixelSize(11);
    const QFontMetrics fm(nameFont);
    // Measuring with nameFont makes the candidate widths match the text HaloText draws.
    const std::vector<QRect> places = PlaceNames(marks, lines, fm, title);
    for (size_t i = 0; i < marks.size(); ++i) HaloText(p, places[i], marks[i].name, nameFont, QColor(30, 32, 36));
    p.end();
    return img;
}

} // namespace art
