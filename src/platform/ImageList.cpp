/*
 * Loads picture files into images, raising an error for a file that cannot be read, and keeps a
 * list of images in the order they were added, indexed from zero, which are drawn opaque onto a
 * canvas by index.
 */
#include "ImageList.h"
#include "Exception.h"
#include "Image.h"
#include "ImageFiles.h"
#include "Paths.h"

#include <QImage>

#include <vector>

QImage LoadBitmapFile(const AnsiString& path) {
    QImage img = ReadPictureFile(LocalPath(path));
    if (img.isNull()) throw EInOutError("'" + path + "' " + SJ("を読み込めません"));
    return img;
}

struct TImageList::Impl {
    std::vector<QImage> images;
};

TImageList::TImageList(TComponent* owner, int width, int height)
    : TComponent(owner), width_(width), height_(height), impl_(std::make_unique<Impl>()) {}

TImageList::~TImageList() = default;

void TImageList::Clear() { impl_->images.clear(); }
void TImageList::Add(const QImage& image) { impl_->images.push_back(image); }
void TImageList::AddFromFile(const AnsiString& path) { Add(LoadBitmapFile(path)); }
int TImageList::Count() const { return static_cast<int>(impl_->images.size()); }
const QImage& TImageList::Get(int i) const { return impl_->images[static_cast<size_t>(i)]; }

void TImageList::Draw(TCanvas* canvas, int x, int y, int i) const {
    // Get indexes without a check, so an index outside 0 to Count() - 1 stops here and draws
    // nothing.
    if (i < 0 || i >= Count()) return;
    canvas->Draw(x, y, Get(i));
}
