// A picture read from a file and drawn at the control's top left, unscaled.
#pragma once

#include "Controls.h"

#include <QImage>

class TStaticImage : public TControl {
public:
    TStaticImage(TComponent* owner, TWinControl* parent);
    // Reads the picture (any type the image codecs know); false when it cannot be read.
    bool LoadFromFile(const AnsiString& path);
    void setPicture(const QImage& image);
    const QImage& Picture() const { return image_; }
    bool Empty() const { return image_.isNull(); }
    void Paint(QPainter& p) override;

private:
    QImage image_;
};
