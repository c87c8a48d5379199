#include "ClearPanel.h"
#include "ColourKey.h"
#include "Image.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

struct TClearPanel::Impl {
    QPixmap cache;
    unsigned builtAt = ~0u; // the image's count of drawings when the cache was made
};

TClearPanel::TClearPanel(TComponent* owner, TWinControl* parent)
    : TWinControl(owner, parent), impl_(std::make_unique<Impl>()) {
    Widget()->setAttribute(Qt::WA_NoSystemBackground, true);
}

TClearPanel::~TClearPanel() = default;

void TClearPanel::setTransparentColor(TColor c) {
    if (c == transparent_) return;
    transparent_ = c;
    impl_->builtAt = ~0u;
    if (trans_) rebuild();
}

void TClearPanel::setChildGraphicsTrans(bool on) {
    if (on == trans_) return;
    trans_ = on;
    if (on && image_ && image_->Changes() != impl_->builtAt) rebuild();
}

void TClearPanel::rebuild() {
    if (!image_) return;
    impl_->builtAt = image_->Changes();
    // Pixels of the transparent colour become clear, all others opaque.
    impl_->cache = ColourKeyed(image_->Bitmap(), ToQColor(transparent_).rgb());
    Invalidate();
}

void TClearPanel::Paint(QPainter& p) {
    if (impl_->cache.isNull()) return;
    // The painter is clipped to the region that needs it.
    p.drawPixmap(0, 0, impl_->cache);
}
