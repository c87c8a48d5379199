// A list of pictures of one size, drawn opaque onto a canvas.
#pragma once

#include "Classes.h"

#include <QImage>
#include <vector>

class TCanvas;

// Reads a Windows bitmap (or another picture Qt knows) by its content, whatever
// the file's extension; the path may use backslashes. Raises EInOutError
// "'<file>' を読み込めません" when the file is missing or not a picture.
QImage LoadBitmapFile(const AnsiString& path);

class TImageList : public TComponent {
public:
    TImageList(TComponent* owner, int width, int height) : TComponent(owner), width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    void Clear() { images_.clear(); }
    void Add(const QImage& image) { images_.push_back(image); }
    void AddFromFile(const AnsiString& path) { Add(LoadBitmapFile(path)); }
    int Count() const { return static_cast<int>(images_.size()); }
    const QImage& Get(int i) const { return images_[static_cast<size_t>(i)]; }
    // Draws image i opaque at (x, y); an index outside the list draws nothing.
    void Draw(TCanvas* canvas, int x, int y, int i) const;

private:
    int width_, height_;
    std::vector<QImage> images_;
};
