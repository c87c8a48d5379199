#include "PictureButton.h"
#include "ImageList.h"

#include <QPainter>

namespace {
constexpr int kHeight = 58;
}

TdxfPictureButton::TdxfPictureButton(TComponent* owner, TWinControl* parent) : TControl(owner, parent) {
    widget_->setAttribute(Qt::WA_NoSystemBackground, true);
    TControl::SetBounds(0, 0, 0, kHeight);
}

void TdxfPictureButton::SetBounds(int l, int t, int w, int h) { TControl::SetBounds(l, t, w, kHeight); }

void TdxfPictureButton::LoadFromFile(const AnsiString& path) { setPicture(LoadBitmapFile(path)); }

void TdxfPictureButton::setPicture(const QImage& image) {
    picture_ = image;
    if (image.isNull()) {
        shown_ = QPixmap();
    } else {
        QImage img = image.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = img.pixel(0, 0) & 0xFFFFFF;
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
        }
        shown_ = QPixmap::fromImage(img);
    }
    Invalidate();
}

void TdxfPictureButton::Paint(QPainter& p) {
    if (!shown_.isNull()) p.drawPixmap(0, 0, shown_);
}
