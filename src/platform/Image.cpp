#include "Image.h"
#include "ClearPanel.h"
#include "ColourKey.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <vector>

namespace {

// One drawing on the bitmap: a fill (null picture) or a picture.
struct Drawing {
    QRect area;
    QRgb colour;
    QImage picture;
};

// More drawings than this between two keyings key the whole bitmap again.
constexpr std::size_t kMaxDrawings = 512;

} // namespace

struct TImage::Impl {
    QImage bitmap;
    bool shownKeyed = false; // a panel shows the keyed copy
    QImage keyed;            // premultiplied ARGB
    QRgb keyedBy = 0;
    bool keyAll = true; // the keyed copy is made anew from the whole bitmap
    std::vector<Drawing> drawings;

    void log(Drawing d) {
        if (!shownKeyed || keyAll) return;
        if (drawings.size() >= kMaxDrawings) {
            keyAll = true;
            drawings.clear();
            return;
        }
        drawings.push_back(std::move(d));
    }
};

TImage::TImage(TComponent* owner, TClearPanel* panel, int width, int height)
    : TComponent(owner), impl_(std::make_unique<Impl>()), canvas_(this), width_(width), height_(height) {
    impl_->bitmap = QImage(width, height, QImage::Format_RGB32);
    impl_->bitmap.fill(Qt::white);
    impl_->shownKeyed = panel != nullptr;
    if (panel) panel->setChildImage(this);
}

TImage::~TImage() = default;

const QImage& TImage::Bitmap() const { return impl_->bitmap; }

const QImage& TImage::Keyed() const { return impl_->keyed; }

void TImage::UpdateKeyed(TColor transparent) {
    Impl& d = *impl_;
    const QRgb key = ToQColor(transparent).rgb() & 0xFFFFFFu;
    if (d.keyAll || d.keyed.isNull() || key != d.keyedBy) {
        d.keyed = ColourKeyed(d.bitmap, key).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        d.keyedBy = key;
        d.keyAll = false;
        d.drawings.clear();
        return;
    }
    if (d.drawings.empty()) return;
    // A drawing replaces the pixels under it, so its keyed form replaces them in the copy.
    QPainter p(&d.keyed);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Drawing& drawing : d.drawings) {
        if (drawing.picture.isNull())
            p.fillRect(drawing.area,
                       (drawing.colour & 0xFFFFFFu) == key ? QColor(Qt::transparent) : QColor(drawing.colour));
        else p.drawPixmap(drawing.area.topLeft(), PreparedColourKeyed(drawing.picture, key));
    }
    d.drawings.clear();
}

void TCanvas::FillRect(int left, int top, int right, int bottom, TColor color) {
    TImage::Impl& d = *owner_->impl_;
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    const QColor c = ToQColor(color);
    QPainter p(&d.bitmap);
    p.fillRect(area, c);
    d.log({area, c.rgb(), QImage()});
    ++owner_->changes_;
}

void TCanvas::Draw(int x, int y, const QImage& picture) {
    TImage::Impl& d = *owner_->impl_;
    // A picture wholly off the surface changes nothing.
    const QRect area(0, 0, d.bitmap.width(), d.bitmap.height());
    if (!area.intersects(QRect(x, y, picture.width(), picture.height()))) return;
    QPainter p(&d.bitmap);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, picture);
    // Only opaque 32-bit pictures land on the bitmap pixel for pixel as they are.
    if (picture.format() == QImage::Format_RGB32) {
        d.log({QRect(x, y, picture.width(), picture.height()), 0, picture});
    } else {
        d.keyAll = true;
        d.drawings.clear();
    }
    ++owner_->changes_;
}
