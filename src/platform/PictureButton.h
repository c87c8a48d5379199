// A picture control: shows its image with the colour of the image's top-left
// pixel transparent. Its height stays 58; the program sets its width.
#pragma once

#include "Controls.h"

#include <QImage>
#include <QPixmap>

class TdxfPictureButton : public TControl {
public:
    TdxfPictureButton(TComponent* owner, TWinControl* parent);

    // Loads a Windows bitmap whatever the extension (EInOutError when it cannot).
    void LoadFromFile(const AnsiString& path);
    void setPicture(const QImage& image);
    int PictureWidth() const { return picture_.width(); }
    const QImage& Picture() const { return picture_; }

    void SetBounds(int l, int t, int w, int h) override;
    void Paint(QPainter& p) override;

private:
    QImage picture_;
    QPixmap shown_; // the picture with its transparent colour cleared, built once per load
};
