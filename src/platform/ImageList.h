// A list of pictures of one size, drawn opaque onto a canvas.
#pragma once

#include "Classes.h"

#include <memory>

class QImage;
class TCanvas;

// Reads a Windows bitmap (or another picture Qt knows) by its content, whatever
// the file's extension; the path may use backslashes. Raises EInOutError
// "'<file>' を読み込めません" when the file is missing or not a picture. A file
// unchanged since it was last read is not decoded again.
QImage LoadBitmapFile(const AnsiString& path);

class TImageList : public TComponent {
public:
    TImageList(TComponent* owner, int width, int height);
    ~TImageList() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void Clear();
    void Add(const QImage& image);
    void AddFromFile(const AnsiString& path);
    int Count() const;
    const QImage& Get(int i) const;
    // Draws image i opaque at (x, y); an index outside the list draws nothing.
    void Draw(TCanvas* canvas, int x, int y, int i) const;

private:
    int width_, height_;
    struct Impl; // the pictures
    std::unique_ptr<Impl> impl_;
};
