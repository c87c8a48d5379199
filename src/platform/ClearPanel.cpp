#include "ClearPanel.h"
#include "Image.h"

#include <QPainter>

TClearPanel::TClearPanel(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    widget_->setAttribute(Qt::WA_NoSystemBackground, true);
}

void TClearPanel::setTransparentColor(TColor c) {
    if (c == transparent_) return;
    transparent_ = c;
    builtAt_ = ~0u;
    if (trans_) rebuild();
}

void TClearPanel::setChildGraphicsTrans(bool on) {
    if (on == trans_) return;
    trans_ = on;
    if (on && image_ && image_->Changes() != builtAt_) rebuild();
}

void TClearPanel::rebuild() {
    if (!image_) return;
    builtAt_ = image_->Changes();
    // Pixels of the transparent colour become clear, all others opaque.
    QImage img = image_->Bitmap().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQColor(transparent_).rgb() & 0xFFFFFF;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
    }
    cache_ = QPixmap::fromImage(img);
    Invalidate();
}

void TClearPanel::Paint(QPainter& p) {
    if (cache_.isNull()) return;
    // The painter is clipped to the region that needs it.
    p.drawPixmap(0, 0, cache_);
}
