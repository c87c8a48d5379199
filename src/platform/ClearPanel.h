// A panel that shows only the pixels of its child image that differ from its
// transparent colour; what lies behind shows through the rest. The panel
// takes up a new drawing when its child-graphics transparency is switched on.
#pragma once

#include "Controls.h"

#include <memory>

class TImage;

class TClearPanel : public TWinControl {
public:
    TClearPanel(TComponent* owner, TWinControl* parent);
    ~TClearPanel() override;

    void setTransparentColor(TColor c);
    TColor TransparentColor() const { return transparent_; }
    bool ChildGraphicsTrans() const { return trans_; }
    // Off before drawing on the child image, on after it.
    void setChildGraphicsTrans(bool on);

    void setChildImage(TImage* image) { image_ = image; }
    TImage* ChildImage() const { return image_; }

    void Paint(QPainter& p) override;

private:
    void rebuild();

    TImage* image_ = nullptr;
    TColor transparent_ = clFuchsia;
    bool trans_ = false;
    struct Impl; // whether the picture shown is up to date, and with which drawing
    std::unique_ptr<Impl> impl_;
};
