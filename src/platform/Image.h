// A drawing surface: a bitmap of fixed size that the program draws on through
// its canvas. It is not a window of its own; the panel that owns it shows it.
#pragma once

#include "Classes.h"
#include "Graphics.h"

#include <memory>

class QImage;
class TImage;

class TCanvas {
public:
    explicit TCanvas(TImage* owner) : owner_(owner) {}
    // Fills the rectangle from (left, top) up to, not including, (right, bottom).
    void FillRect(int left, int top, int right, int bottom, TColor color);
    // Draws a picture opaque with its top-left corner at (x, y).
    void Draw(int x, int y, const QImage& picture);

private:
    TImage* owner_;
};

class TClearPanel;

class TImage : public TComponent {
public:
    // The surface is width x height pixels, white; it belongs to the panel that shows it.
    TImage(TComponent* owner, TClearPanel* panel, int width, int height);
    ~TImage() override;

    TCanvas* Canvas() { return &canvas_; }
    const QImage& Bitmap() const;

    // The extent shown; the bitmap keeps its size.
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setWidth(int w) { width_ = w; }
    void setHeight(int h) { height_ = h; }

    // Counts drawings, so that the panel knows when to take up a new picture.
    unsigned Changes() const { return changes_; }

private:
    friend class TCanvas;
    friend class TClearPanel;
    // Brings the keyed copy up to date: the drawings made since the last call
    // are keyed again (each picture once, see PreparedColourKeyed), or the
    // whole bitmap when the key changed or too many drawings were made.
    void UpdateKeyed(TColor transparent);
    // The bitmap with the transparent colour clear, as of the last UpdateKeyed.
    const QImage& Keyed() const;

    struct Impl; // the bitmap, its keyed copy and the drawings not yet keyed
    std::unique_ptr<Impl> impl_;
    TCanvas canvas_;
    int width_, height_;
    unsigned changes_ = 0;
};
