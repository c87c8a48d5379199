#include "PictureButton.h"
#include "ColourKey.h"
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
    shown_ = ColourKeyed(image); // the top-left pixel's colour is the transparent one
    Invalidate();
}

void TdxfPictureButton::Paint(QPainter& p) {
    if (!shown_.isNull()) p.drawPixmap(0, 0, shown_);
}
