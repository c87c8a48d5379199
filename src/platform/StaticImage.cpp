#include "StaticImage.h"
#include "Paths.h"

#include <QImageReader>
#include <QPainter>

TStaticImage::TStaticImage(TComponent* owner, TWinControl* parent) : TControl(owner, parent) {
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

bool TStaticImage::LoadFromFile(const AnsiString& path) {
    QImageReader reader(QString::fromStdString(LocalPath(path)));
    reader.setDecideFormatFromContent(true);
    image_ = reader.read();
    Invalidate();
    return !image_.isNull();
}

void TStaticImage::setPicture(const QImage& image) {
    image_ = image;
    Invalidate();
}

void TStaticImage::Paint(QPainter& p) {
    if (!image_.isNull()) p.drawImage(0, 0, image_);
}
