/*
 * Shows one picture at a fixed height. setPicture keeps the image and builds its colour-keyed
 * pixmap once, and Paint only draws that pixmap at the top-left corner.
 */
#include "PictureButton.h"
#include "ColourKey.h"
#include "ImageList.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {
constexpr int kHeight = 58;
}

struct TdxfPictureButton::Impl {
    QImage picture;
    QPixmap shown;
};

TdxfPictureButton::TdxfPictureButton(TComponent* owner, TWinControl* parent)
    : TControl(owner, parent), impl_(std::make_unique<Impl>()) {
    // Qt fills no background behind the widget, so the keyed-out pixels show what lies beneath
    // instead of a cleared colour.
    Widget()->setAttribute(Qt::WA_NoSystemBackground, true);
    TControl::SetBounds(0, 0, 0, kHeight);
}

TdxfPictureButton::~TdxfPictureButton() = default;

int TdxfPictureButton::PictureWidth() const { return impl_->picture.width(); }

const QImage& TdxfPictureButton::Picture() const { return impl_->picture; }

// The requested height is ignored; only the position and width take effect.
void TdxfPictureButton::SetBounds(int l, int t, int w, int h) { TControl::SetBounds(l, t, w, kHeight); }

void TdxfPictureButton::LoadFromFile(const AnsiString& path) { setPicture(LoadBitmapFile(path)); }

void TdxfPictureButton::setPicture(const QImage& image) {
    impl_->picture = image;
    impl_->shown = PreparedColourKeyed(image); // the top-left pixel's colour is the transparent one
    Invalidate();
}

void TdxfPictureButton::Paint(QPainter& p) {
    // Before any picture is set, shown is a default, null pixmap, so nothing is drawn.
    if (!impl_->shown.isNull()) p.drawPixmap(0, 0, impl_->shown);
}
