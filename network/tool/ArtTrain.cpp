#include "ArtTrain.h"
#include "ArtCommon.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Vertical layout of a car, in picture rows.
constexpr int kRoofTop = 6;
constexpr int kBodyTop = 10;
constexpr int kBodyBottom = 47; // first row below the body
constexpr int kWindowTop = 20;
constexpr int kWindowBottom = 32;
constexpr int kStripeTop = 34;
constexpr int kStripeBottom = 38;
constexpr int kCarGoal = 140; // wanted car length in pixels

const QColor kGlass(46, 58, 74);
const QColor kGlassGlint(96, 118, 140);
const QColor kFrameDark(60, 62, 66);
const QColor kUnder(52, 54, 58);
const QColor kWheel(32, 32, 34);
const QColor kInteriorTop(70, 74, 84);
const QColor kInteriorBottom(38, 41, 48);
const QColor kFloor(120, 112, 100);

QColor DoorColour(const network::TrainType& t) { return FromBgr(t.bodyColor).darker(108); }

// White is see-through on the overlay: keep it out of door frames.
QImage WithoutWhite(QImage img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) img.setPixel(x, y, qRgb(250, 250, 250));
    return img;
}

bool NearDoor(const network::TrainType& t, int x, int margin) {
    for (int d : t.doors)
        if (x >= d - margin && x < d + kDoorWidth + margin) return true;
    return false;
}

// The length of one car: the shortest period of the door pattern that
// divides the train, else about kCarGoal.
int CarLength(const network::TrainType& t) {
    if (!t.doors.empty())
        for (int cars = std::max(1, t.length / 60); cars >= 2; --cars) {
            if (t.length % cars) continue;
            const int car = t.length / cars;
            bool periodic = true;
            for (int d : t.doors) {
                const bool hasNext = std::find(t.doors.begin(), t.doors.end(), d + car) != t.doors.end();
                if ((d + car < t.length && !hasNext) || d % car + kDoorWidth > car) {
                    periodic = false;
                    break;
                }
            }
            if (periodic) return car;
        }
    const int cars = std::max(1, (int)std::lround((double)t.length / kCarGoal));
    return (t.length + cars - 1) / cars;
}

// Car boundaries (x of the gangway), moved off any door.
std::vector<int> CarBoundaries(const network::TrainType& t) {
    const int car = CarLength(t);
    std::vector<int> out;
    for (int want = car; want < t.length - car / 2; want += car) {
        for (int d = 0; d <= car / 2; ++d) {
            if (!NearDoor(t, want - d, 5)) {
                out.push_back(want - d);
                break;
            }
            if (!NearDoor(t, want + d, 5)) {
                out.push_back(want + d);
                break;
            }
        }
    }
    return out;
}

void DrawWindows(QPainter& p, int from, int to) {
    const int w = to - from;
    if (w < 14) return;
    const int panes = std::max(1, (int)std::lround(w / 24.0));
    const int gap = 3;
    const double paneW = (double)(w - gap * (panes + 1)) / panes;
    if (paneW < 4) return;
    for (int i = 0; i < panes; ++i) {
        const int x0 = from + gap + (int)std::lround(i * (paneW + gap));
        const int x1 = from + gap + (int)std::lround(i * (paneW + gap) + paneW);
        p.fillRect(x0, kWindowTop, x1 - x0, kWindowBottom - kWindowTop, kGlass);
        p.fillRect(x0, kWindowTop, x1 - x0, 1, kGlassGlint);
        p.fillRect(x0, kWindowTop, 1, kWindowBottom - kWindowTop, kFrameDark);
    }
}

void DrawBogie(QPainter& p, int centre) {
    p.fillRect(centre - 11, 48, 22, 4, kUnder);
    p.setPen(Qt::NoPen);
    p.setBrush(kWheel);
    for (int dx : {-6, 6}) p.drawEllipse(QPointF(centre + dx + 0.5, 53.5), 4.2, 4.2);
    p.setBrush(QColor(110, 110, 114));
    for (int dx : {-6, 6}) p.drawEllipse(QPointF(centre + dx + 0.5, 53.5), 1.2, 1.2);
}

// One car from x0 to x1 (exclusive); cabs at the outer ends of the train.
void DrawCar(QPainter& p, const network::TrainType& t, int x0, int x1, bool cabLeft, bool cabRight) {
    const QColor body = FromBgr(t.bodyColor);
    const QColor stripe = FromBgr(t.stripeColor);
    const QColor roof = body.lighter(104).darker(115);

    // Roof equipment: air conditioners.
    const int w = x1 - x0;
    for (int k = 1; k <= 2; ++k) {
        const int cx = x0 + w * k / 3;
        p.fillRect(cx - 10, 3, 20, 4, QColor(176, 178, 182));
        p.fillRect(cx - 10, 3, 20, 1, QColor(205, 207, 210));
    }

    // Body with rounded cab ends.
    QPainterPath shape;
    const qreal r = 7;
    QRectF box(x0, kRoofTop, w, kBodyBottom - kRoofTop);
    shape.moveTo(box.left() + (cabLeft ? r : 1), box.top());
    shape.lineTo(box.right() - (cabRight ? r : 1), box.top());
    if (cabRight) shape.quadTo(box.right(), box.top(), box.right(), box.top() + r);
    shape.lineTo(box.right(), box.bottom());
    shape.lineTo(box.left(), box.bottom());
    shape.lineTo(box.left(), box.top() + (cabLeft ? r : 1));
    if (cabLeft) shape.quadTo(box.left(), box.top(), box.left() + r, box.top());
    shape.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shape);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipPath(shape);
    p.fillRect(x0, kRoofTop, w, kBodyTop - kRoofTop, roof);
    p.fillRect(x0, kBodyTop, w, 1, roof.darker(120));
    p.fillRect(x0, kBodyTop + 2, w, 2, stripe);
    p.fillRect(x0, kStripeTop, w, kStripeBottom - kStripeTop, stripe);
    p.fillRect(x0, kBodyBottom - 2, w, 2, body.darker(135));
    p.setClipping(false);

    // Windows between the doors, the cab windows at the train's ends.
    const int margin = 4;
    int from = x0 + (cabLeft ? 16 : 4);
    const int end = x1 - (cabRight ? 16 : 4);
    std::vector<int> doors;
    for (int d : t.doors)
        if (d + kDoorWidth > from && d < end) doors.push_back(d);
    std::sort(doors.begin(), doors.end());
    for (int d : doors) {
        DrawWindows(p, from, d - margin);
        from = std::max(from, d + kDoorWidth + margin);
    }
    DrawWindows(p, from, end);
    if (cabLeft) {
        p.fillRect(x0 + 3, kWindowTop - 2, 8, kWindowBottom - kWindowTop + 2, kGlass);
        p.fillRect(x0 + 1, 38, 2, 3, QColor(255, 236, 170));
    }
    if (cabRight) {
        p.fillRect(x1 - 11, kWindowTop - 2, 8, kWindowBottom - kWindowTop + 2, kGlass);
        p.fillRect(x1 - 3, 38, 2, 3, QColor(255, 236, 170));
    }

    // Under the floor: equipment boxes and two bogies.
    p.fillRect(x0 + 2, kBodyBottom, w - 4, 1, kUnder);
    p.fillRect(x0 + w / 4 + 4, kBodyBottom, w / 2 - 8, 4, QColor(70, 72, 76));
    const int inset = std::min(20, w / 4);
    DrawBogie(p, x0 + inset);
    DrawBogie(p, x1 - inset);
}

} // namespace

QImage DrawDoorFrame(const network::TrainType& type, int state) {
    state = std::clamp(state, 0, kDoorStates - 1);
    QImage img(kDoorWidth, kDoorHeight, QImage::Format_RGB32);
    QPainter p(&img);
    const QColor leaf = DoorColour(type);
    const QColor stripe = FromBgr(type.stripeColor);

    // The opening: the car's interior, lit from above, with its floor.
    for (int y = 0; y < kDoorHeight; ++y) {
        const double f = (double)y / (kDoorHeight - 1);
        p.fillRect(0, y, kDoorWidth, 1,
                   QColor::fromRgbF(kInteriorTop.redF() * (1 - f) + kInteriorBottom.redF() * f,
                                    kInteriorTop.greenF() * (1 - f) + kInteriorBottom.greenF() * f,
                                    kInteriorTop.blueF() * (1 - f) + kInteriorBottom.blueF() * f));
    }
    p.fillRect(1, 22, 16, 3, kFloor);
    p.fillRect(8, 1, 2, 21, QColor(150, 152, 156)); // grab pole

    // Two leaves, 8 px each, sliding apart into the body; the opening grows
    // by 1.6 px a state, the right leaf taking the odd pixel.
    const int gap = (int)std::lround(16.0 * state / (kDoorStates - 1));
    const int shifts[2] = {gap / 2, gap - gap / 2};
    for (int side = 0; side < 2; ++side)
        for (int u = shifts[side]; u < 8; ++u) {
            const int x = side == 0 ? 1 + u - shifts[side] : 16 - (u - shifts[side]);
            p.fillRect(x, 1, 1, 24, leaf);
            if (u >= 1 && u <= 6) {
                p.fillRect(x, 3, 1, 10, kGlass);
                p.fillRect(x, 3, 1, 1, kGlassGlint);
            }
            p.fillRect(x, kStripeTop - kDoorTop, 1, kStripeBottom - kStripeTop, stripe);
            if (u == 7) p.fillRect(x, 1, 1, 24, leaf.darker(125));
        }
    // Door pocket edges, the head and the threshold.
    p.fillRect(0, 0, kDoorWidth, 1, kFrameDark);
    p.fillRect(0, 0, 1, kDoorHeight, kFrameDark);
    p.fillRect(kDoorWidth - 1, 0, 1, kDoorHeight, kFrameDark);
    p.fillRect(0, kDoorHeight - 1, kDoorWidth, 1, QColor(150, 150, 146));
    p.end();
    return WithoutWhite(img);
}

QImage DrawTrain(const network::TrainType& type) {
    const int len = std::max(1, type.length);
    QImage canvas = Canvas(len, kTrainHeight);
    {
        QPainter p(&canvas);
        std::vector<int> cuts = CarBoundaries(type);
        std::vector<int> edges{0};
        edges.insert(edges.end(), cuts.begin(), cuts.end());
        edges.push_back(len);
        for (size_t i = 0; i + 1 < edges.size(); ++i) {
            const int x0 = edges[i] + (i > 0 ? 1 : 0);
            const int x1 = edges[i + 1] - (i + 2 < edges.size() ? 1 : 0);
            DrawCar(p, type, x0, x1, i == 0, i + 2 == edges.size());
        }
        // Gangways between the cars.
        for (int c : cuts) p.fillRect(c - 1, kBodyTop + 4, 3, kBodyBottom - kBodyTop - 6, kUnder);
    }
    QImage img = FlattenOnto(canvas, kMagenta);
    // The closed doors are the very frames the overlay draws, so nothing
    // jumps when it takes over.
    QPainter p(&img);
    const QImage closed = DrawDoorFrame(type, 0);
    for (int d : type.doors) p.drawImage(d, kDoorTop, closed);
    p.end();
    // Keep the top-left pixel the background colour even for odd door offsets.
    img.setPixel(0, 0, kMagenta.rgb());
    return img;
}

} // namespace art
