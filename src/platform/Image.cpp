#include "Image.h"
#include "ClearPanel.h"

#include <QPainter>

TImage::TImage(TComponent* owner, TClearPanel* panel, int width, int height)
    : TComponent(owner), bitmap_(width, height, QImage::Format_RGB32), canvas_(this), width_(width), height_(height) {
    bitmap_.fill(Qt::white);
    if (panel) panel->setChildImage(this);
}

void TCanvas::FillRect(int left, int top, int right, int bottom, TColor color) {
    QPainter p(&owner_->bitmap_);
    p.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), ToQColor(color));
    ++owner_->changes_;
}

void TCanvas::Draw(int x, int y, const QImage& picture) {
    // A picture wholly off the surface changes nothing.
    const QRect area(0, 0, owner_->bitmap_.width(), owner_->bitmap_.height());
    if (!area.intersects(QRect(x, y, picture.width(), picture.height()))) return;
    QPainter p(&owner_->bitmap_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, picture);
    ++owner_->changes_;
}
