#include "ClearPanel.h"
#include "ColourKey.h"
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
    cache_ = ColourKeyed(image_->Bitmap(), ToQColor(transparent_).rgb());
    Invalidate();
}

void TClearPanel::Paint(QPainter& p) {
    if (cache_.isNull()) return;
    // The painter is clipped to the region that needs it.
    p.drawPixmap(0, 0, cache_);
}
