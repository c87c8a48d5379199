#include "ClearPanel.h"
#include "Image.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

struct TClearPanel::Impl {
    bool built = false;     // the image's keyed copy has been made for this panel
    unsigned builtAt = ~0u; // the image's count of drawings when it was brought up to date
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
    image_->UpdateKeyed(transparent_);
    impl_->built = true;
    Invalidate();
}

void TClearPanel::Paint(QPainter& p) {
    if (!impl_->built || !image_) return;
    // The painter is clipped to the region that needs it.
    p.drawImage(0, 0, image_->Keyed());
}
