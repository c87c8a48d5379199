#include "ImageList.h"
#include "Exception.h"
#include "Image.h"
#include "Paths.h"

#include <QImageReader>

QImage LoadBitmapFile(const AnsiString& path) {
    QImageReader reader(QString::fromStdString(LocalPath(path)));
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull()) throw EInOutError("'" + path + "' " + SJ("を読み込めません"));
    return img.convertToFormat(QImage::Format_RGB32);
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int i) const {
    if (i < 0 || i >= Count()) return;
    canvas->Draw(x, y, Get(i));
}
