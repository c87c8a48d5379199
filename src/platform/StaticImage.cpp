/*
 * A control holding one QImage in its Impl. Every loader and setPicture replace the image and
 * repaint, and Paint draws it unscaled at (0, 0), or nothing while it is null.
 */
#include "StaticImage.h"
#include "ImageFiles.h"
#include "ImageList.h"
#include "Paths.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

struct TStaticImage::Impl {
    QImage image;
};

TStaticImage::TStaticImage(TComponent* owner, TWinControl* parent)
    : TControl(owner, parent), impl_(std::make_unique<Impl>()) {
    // Clicks pass through to whatever lies beneath.
    Widget()->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

TStaticImage::~TStaticImage() = default;

bool TStaticImage::LoadFromFile(const AnsiString& path) {
    setPicture(ReadPictureFile(LocalPath(path)));
    // True only when the read gave a non-null image.
    return !Empty();
}

void TStaticImage::LoadBitmapFromFile(const AnsiString& path) { setPicture(LoadBitmapFile(path)); }

void TStaticImage::setPicture(const QImage& image) {
    impl_->image = image;
    Invalidate();
}

const QImage& TStaticImage::Picture() const { return impl_->image; }

bool TStaticImage::Empty() const { return impl_->image.isNull(); }

void TStaticImage::Paint(QPainter& p) {
    if (!impl_->image.isNull()) p.drawImage(0, 0, impl_->image);
}
