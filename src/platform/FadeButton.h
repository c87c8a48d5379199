// Button whose face, border and caption colours fade to their "hot" colours
// while the pointer is over it, and back when it leaves.
#pragma once

#include "Controls.h"

class QVariantAnimation;

class TPCVFadeButton : public TControl {
public:
    TPCVFadeButton(TComponent* owner, TWinControl* parent);
    ~TPCVFadeButton() override;

    void setFaceColors(TColor normal, TColor hot) {
        face_ = normal;
        faceHot_ = hot;
        Invalidate();
    }
    void setBorderColors(TColor normal, TColor hot) {
        border_ = normal;
        borderHot_ = hot;
        Invalidate();
    }
    void setHotFontColor(TColor c) {
        fontHot_ = c;
        Invalidate();
    }
    TColor FaceColor() const { return face_; }
    TColor FaceHotColor() const { return faceHot_; }
    TColor BorderColor() const { return border_; }
    TColor BorderHotColor() const { return borderHot_; }
    TColor HotFontColor() const { return fontHot_; }
    bool Hot() const { return hot_; }

    // Called by the widget.
    void PointerEnter();
    void PointerLeave();
    void Paint(QPainter& p) override;

private:
    void fadeTo(double target);

    TColor face_ = clGreen, faceHot_ = RGBColor(0, 255, 128);
    TColor border_ = clSilver, borderHot_ = clWhite;
    TColor fontHot_ = clYellow;
    bool hot_ = false;
    double level_ = 0; // 0 normal .. 1 hot
    QVariantAnimation* fade_ = nullptr;
};
