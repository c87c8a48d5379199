// A picture read from a file and drawn at the control's top left, unscaled.
#pragma once

#include "Controls.h"

#include <memory>

class QImage;

class TStaticImage : public TControl {
public:
    TStaticImage(TComponent* owner, TWinControl* parent);
    ~TStaticImage() override;
    // Reads the picture (any type the image codecs know); false when it cannot be read.
    bool LoadFromFile(const AnsiString& path);
    // Reads the picture as LoadBitmapFile does: EInOutError when it cannot.
    void LoadBitmapFromFile(const AnsiString& path);
    void setPicture(const QImage& image);
    const QImage& Picture() const;
    bool Empty() const;
    void Paint(QPainter& p) override;

private:
    struct Impl; // the picture
    std::unique_ptr<Impl> impl_;
};
