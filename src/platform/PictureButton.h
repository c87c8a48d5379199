// A picture control: shows its image with the colour of the image's top-left
// pixel transparent. Its height stays 58; the program sets its width.
#pragma once

#include "Controls.h"

#include <memory>

class QImage;

class TdxfPictureButton : public TControl {
public:
    TdxfPictureButton(TComponent* owner, TWinControl* parent);
    ~TdxfPictureButton() override;

    // Loads a Windows bitmap whatever the extension (EInOutError when it cannot).
    void LoadFromFile(const AnsiString& path);
    void setPicture(const QImage& image);
    int PictureWidth() const;
    const QImage& Picture() const;

    void SetBounds(int l, int t, int w, int h) override;
    void Paint(QPainter& p) override;

private:
    struct Impl; // the picture, and the picture with its transparent colour cleared, made once per picture
    std::unique_ptr<Impl> impl_;
};
