#include "Image.h"
#include "ClearPanel.h"

#include <QImage>
#include <QPainter>

struct TImage::Impl {
    QImage bitmap;
};

TImage::TImage(TComponent* owner, TClearPanel* panel, int width, int height)
    : TComponent(owner), impl_(std::make_unique<Impl>(QImage(width, height, QImage::Format_RGB32))), canvas_(this),
      width_(width), height_(height) {
    impl_->bitmap.fill(Qt::white);
    if (panel) panel->setChildImage(this);
}

TImage::~TImage() = default;

const QImage& TImage::Bitmap() const { return impl_->bitmap; }

void TCanvas::FillRect(int left, int top, int right, int bottom, TColor color) {
    QPainter p(&owner_->impl_->bitmap);
    p.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), ToQColor(color));
    ++owner_->changes_;
}

void TCanvas::Draw(int x, int y, const QImage& picture) {
    // A picture wholly off the surface changes nothing.
    const QRect area(0, 0, owner_->impl_->bitmap.width(), owner_->impl_->bitmap.height());
    if (!area.intersects(QRect(x, y, picture.width(), picture.height()))) return;
    QPainter p(&owner_->impl_->bitmap);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, picture);
    ++owner_->changes_;
}
