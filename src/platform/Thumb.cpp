/*
 * A horizontally scrolling strip of photo thumbnails, laid out column by column. GetFiles reads
 * the folder into files_, sorted by name or date, and bumps generation_. Display or a scroll then
 * has requestThumbnails fetch the missing images from a process-wide cache or queue them on the
 * Loader, whose worker decodes them and hands them back to thumbnailReady on the main thread. Each
 * result carries the generation it was requested in, so one arriving after a re-read or resize is
 * dropped. Clicks select a file by name and report it through OnSelectFile.
 */
#include "Thumb.h"
#include "BoundedCache.h"
#include "BridgeWidget.h"
#include "ErrorDialog.h"
#include "Menus.h"
#include "Paths.h"
#include "WorkerQueue.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

struct TVIkThumb::Entry {
    AnsiString name;   // CP932, as the program names it
    std::string local; // file-system path
    // Milliseconds since the epoch of the last change; used by the cache check and the date order.
    long long modified = 0;
    // Null until decoded or found in the cache.
    QImage thumb;
};

namespace {

// The scroll bar takes this many pixels along the bottom; the tiles share the rest.
constexpr int kScrollBarHeight = 14;
// Pixels at a tile's bottom kept for the file name while names are shown.
constexpr int kNameHeight = 14;

// Paint, clicks of every button and the wheel go to the strip.
BridgeWidget* thumbWidget(TVIkThumb* t, QWidget* parent) {
    auto* w = new BridgeWidget(t, parent, BridgeWidget::Mouse::Buttons);
    w->OnWheel = [t](int steps) { t->Wheel(steps); };
    return w;
}

// Decoded thumbnails by file, kept across re-reads of the folder.
struct CachedThumb {
    // A cached image is reused only when modified time, file size and image area all still match.
    long long modified;
    qint64 size;
    QSize area;
    QImage image;
};
BoundedCache<QString, CachedThumb>& cache() {
    static BoundedCache<QString, CachedThumb> c;
    return c;
}

QImage DecodeThumbnail(const QString& path, QSize area) {
    QImageReader reader(path);
    // The content, not the suffix, decides the format.
    reader.setDecideFormatFromContent(true);
    // Applies the orientation stored in the file.
    reader.setAutoTransform(true);
    QSize full = reader.size();
    // Only shrinks, e.g. 4000×3000 into 200×160 is read at 200×150; a smaller photo keeps its
    // size.
    if (full.isValid() && (full.width() > area.width() || full.height() > area.height()))
        reader.setScaledSize(full.scaled(area, Qt::KeepAspectRatio)); // JPEG scales while decoding
    QImage img = reader.read();
    if (img.isNull()) return img;
    // Scales afterwards when the reader knew no size beforehand or ignored the scaled size.
    if (img.width() > area.width() || img.height() > area.height())
        img = img.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return img;
}

} // namespace

// Decodes the requested photos in order on a worker; results go back to the
// main thread as queued calls on the loader's own receiver, which outlives
// the work (the strip's widget may go first, with its parent's).
class TVIkThumb::Loader {
public:
    struct Job {
        unsigned generation;
        int index;
        QString path;
        QSize area;
    };
    using Deliver = std::function<void(unsigned, int, QImage)>;

    explicit Loader(Deliver deliver) : deliver_(std::move(deliver)) {}

    // Drops the jobs of earlier generations and queues the new ones.
    void Request(std::vector<Job> jobs) {
        // Jobs not yet started are dropped; one already running still delivers, and thumbnailReady
        // ignores its older generation.
        worker_.DropPending();
        for (Job& job : jobs)
            worker_.Post([this, job = std::move(job)] {
                QImage img = DecodeThumbnail(job.path, job.area);
                // Queued to receiver_, so deliver_ runs on the thread that owns it, the one that
                // made the Loader.
                QMetaObject::invokeMethod(
                    &receiver_, [d = deliver_, job, img] { d(job.generation, job.index, img); }, Qt::QueuedConnection);
            });
    }

    // Waits until every queued photo is decoded, then delivers the results.
    void Flush() {
        worker_.WaitUntilIdle();
        // Runs the queued deliveries now instead of waiting for the event loop.
        QCoreApplication::sendPostedEvents(&receiver_, QEvent::MetaCall);
    }

private:
    QObject receiver_; // dies after the worker, dropping undelivered results
    Deliver deliver_;
    // Declared last, so it is destroyed first: the worker is joined before deliver_ and receiver_
    // go.
    WorkerQueue worker_;
};

TVIkThumb::TVIkThumb(TComponent* owner, TWinControl* parent)
    : TControl(owner, parent, thumbWidget(this, parent ? parent->ChildHost() : nullptr)) {
    color_ = RGBColor(70, 70, 70);
    bar_ = new QScrollBar(Qt::Horizontal, Widget());
    // updateScrollBar blocks this signal and sets first_ itself, so only moves of the bar by the
    // user or by ScrollTo arrive here.
    QObject::connect(bar_, &QScrollBar::valueChanged, Widget(), [this](int v) {
        if (v == first_) return;
        first_ = v;
        requestThumbnails();
        Invalidate();
    });
    setFileExt("BMP;JPG;TIF;PCX;FPX;PNG;GIF");
    loader_ = std::make_unique<Loader>([this](unsigned g, int i, QImage img) { thumbnailReady(g, i, img); });
    updateScrollBar();
}

TVIkThumb::~TVIkThumb() {
    loader_.reset(); // joins the worker
    if (auto* w = dynamic_cast<BridgeWidget*>(Widget())) w->Detach();
}

void TVIkThumb::SetBounds(int l, int t, int w, int h) {
    // Compared before the base class updates width_ and height_; a move alone keeps the
    // thumbnails.
    bool sized = w != width_ || h != height_;
    TControl::SetBounds(l, t, w, h);
    if (!sized) return;
    bar_->setGeometry(0, std::max(0, h - kScrollBarHeight), std::max(0, w), kScrollBarHeight);
    // New tile sizes: thumbnails are made again at the new size.
    for (Entry& e : files_) e.thumb = QImage();
    // Results still coming for the old size are dropped.
    ++generation_;
    requestThumbnails();
}

void TVIkThumb::setColCount(int n) {
    // At least one, because cols_ divides in TileRect.
    cols_ = std::max(1, n);
    updateScrollBar();
    Invalidate();
}
void TVIkThumb::setRowCount(int n) {
    // At least one, because rows_ divides in updateScrollBar and TileRect.
    rows_ = std::max(1, n);
    updateScrollBar();
    Invalidate();
}
void TVIkThumb::setGapSize(int px) {
    gap_ = std::max(0, px);
    Invalidate();
}
void TVIkThumb::setEdgeSize(int px) {
    edge_ = std::max(0, px);
    Invalidate();
}
void TVIkThumb::setDispFileName(bool on) {
    dispName_ = on;
    Invalidate();
}
void TVIkThumb::setFileNameColor(TColor c) {
    nameColor_ = c;
    Invalidate();
}

// For example "BMP; .Jpg;;tif" gives bmp, jpg, jpeg, tif and tiff, which listed matches against
// lowercase suffixes.
void TVIkThumb::setFileExt(const AnsiString& exts) {
    exts_.clear();
    for (const QString& e : exts.ToQString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString x = e.trimmed().toLower();
        if (x.startsWith(QLatin1Char('.'))) x.remove(0, 1);
        if (x.isEmpty()) continue;
        exts_.push_back(x);
        if (x == QLatin1String("jpg")) exts_.push_back(QStringLiteral("jpeg"));
        if (x == QLatin1String("tif")) exts_.push_back(QStringLiteral("tiff"));
    }
}

// Exact match of the part after the last dot, ignoring case.
bool TVIkThumb::listed(const QString& suffix) const {
    QString s = suffix.toLower();
    return std::find(exts_.begin(), exts_.end(), s) != exts_.end();
}

void TVIkThumb::setFilePath(const AnsiString& path) {
    AnsiString p = path;
    // Drop one trailing backslash (a single-byte one, not the tail of a double-byte character).
    const std::string& s = p.str();
    if (!s.empty() && s.back() == '\\') {
        size_t last = 0; // where the last character starts
        // Steps character by character, so last is where the final character begins; when that
        // character is double-byte with a backslash as its second byte, last is not the final byte
        // and the path is kept whole.
        for (size_t i = 0; i < s.size(); i += CharLength(s, i)) last = i;
        if (last == s.size() - 1) p = AnsiString(s.substr(0, s.size() - 1));
    }
    path_ = p;
}

void TVIkThumb::GetFiles() {
    // Thumbnails still being decoded for the old list are ignored when they arrive.
    ++generation_;
    files_.clear();
    selected_ = AnsiString();
    first_ = 0;
    if (!path_.IsEmpty()) {
        QDir dir(QString::fromStdString(LocalPath(path_)));
        // Hidden and system files count too; folders do not.
        const QFileInfoList list = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& fi : list) {
            if (!listed(fi.suffix())) continue;
            AnsiString name = AnsiString::FromQString(fi.fileName());
            // A name the program's code page cannot hold could not be named again: leave it out.
            if (name.ToQString() != fi.fileName()) continue;
            Entry e;
            e.name = name;
            e.local = fi.absoluteFilePath().toStdString();
            e.modified = fi.lastModified().toMSecsSinceEpoch();
            files_.push_back(std::move(e));
        }
    }
    QCollator byName;
    byName.setCaseSensitivity(Qt::CaseInsensitive);
    // Plain text order, so "img10" sorts before "img2".
    byName.setNumericMode(false);
    auto nameLess = [&byName](const Entry& a, const Entry& b) {
        int c = byName.compare(a.name.ToQString(), b.name.ToQString());
        // Names the collator finds equal, such as ones differing only in case, fall back to
        // AnsiString's own order.
        return c != 0 ? c < 0 : a.name < b.name;
    };
    // Oldest first, with equal times in name order.
    if (sort_ == vikSortDate) {
        std::stable_sort(files_.begin(), files_.end(), [&](const Entry& a, const Entry& b) {
            return a.modified != b.modified ? a.modified < b.modified : nameLess(a, b);
        });
    } else {
        std::stable_sort(files_.begin(), files_.end(), nameLess);
    }
    // Clamps first_ to the new range; thumbnails wait until Display is called.
    updateScrollBar();
}

void TVIkThumb::Display() {
    requestThumbnails();
    Invalidate();
}

int TVIkThumb::FileCount() const { return static_cast<int>(files_.size()); }

AnsiString TVIkThumb::FileName(int i) const {
    if (i < 0 || i >= FileCount()) return AnsiString();
    return files_[static_cast<size_t>(i)].name;
}

int TVIkThumb::visibleColumns() const { return cols_; }

void TVIkThumb::updateScrollBar() {
    if (!bar_) return;
    // Columns needed, rounded up: 10 files in 3 rows take 4 columns, so with 2 visible, first_
    // runs from 0 to 2.
    int columns = (FileCount() + rows_ - 1) / rows_;
    int max = std::max(0, columns - cols_);
    // setValue below does not reach the valueChanged handler, and first_ is set here directly.
    QSignalBlocker block(bar_);
    bar_->setRange(0, max);
    bar_->setPageStep(cols_);
    bar_->setSingleStep(1);
    first_ = std::clamp(first_, 0, max);
    bar_->setValue(first_);
}

// The scroll bar keeps the value within its range, and its valueChanged handler moves first_.
void TVIkThumb::ScrollTo(int column) { bar_->setValue(column); }

void TVIkThumb::Wheel(int steps) {
    if (!wheel_) return;
    ScrollTo(first_ + steps);
}

QRect TVIkThumb::TileRect(int slot) const {
    // Slots run down each column first, so with 3 rows slot 4 is column 1, row 1.
    int c = slot / rows_, r = slot % rows_;
    int areaW = width_ - 2 * edge_, areaH = height_ - kScrollBarHeight - 2 * edge_;
    // For example width 400, edge 5, gap 10 and 4 columns give (390 - 30) / 4 = 90 pixels per
    // tile.
    int w = std::max(1, (areaW - (cols_ - 1) * gap_) / cols_);
    int h = std::max(1, (areaH - (rows_ - 1) * gap_) / rows_);
    return QRect(edge_ + c * (w + gap_), edge_ + r * (h + gap_), w, h);
}

QSize TVIkThumb::imageArea() const {
    QRect t = TileRect(0);
    // A 2-pixel margin on each side, less the name strip; Paint uses the same inner box.
    int h = t.height() - 4 - (dispName_ ? kNameHeight : 0);
    return QSize(std::max(1, t.width() - 4), std::max(1, h));
}

int TVIkThumb::tileAt(int x, int y) const {
    for (int slot = 0; slot < cols_ * rows_; ++slot)
        if (TileRect(slot).contains(x, y)) return slot;
    // -1 in the edges and gaps.
    return -1;
}

void TVIkThumb::requestThumbnails() {
    // Nothing to do before files are read and the control has a size.
    if (!loader_ || files_.empty() || width_ <= 0 || height_ <= 0) return;
    QSize area = imageArea();
    std::vector<Loader::Job> jobs;
    // The visible tiles first, then the rest in order, so scrolling finds them ready.
    std::vector<int> order;
    // Index of the file in the top-left tile.
    int firstIndex = first_ * rows_;
    for (int i = firstIndex; i < FileCount(); ++i) order.push_back(i);
    for (int i = 0; i < firstIndex && i < FileCount(); ++i) order.push_back(i);
    auto& c = cache();
    for (int i : order) {
        Entry& e = files_[static_cast<size_t>(i)];
        if (!e.thumb.isNull()) continue;
        QString local = QString::fromStdString(e.local);
        QFileInfo fi(local);
        const CachedThumb* kept = c.Find(local);
        // Found in the cache and still matching, so there is no decode.
        if (kept && kept->modified == e.modified && kept->size == fi.size() && kept->area == area) {
            e.thumb = kept->image;
            continue;
        }
        jobs.push_back({generation_, i, local, area});
    }
    // Handed over even when empty, so older queued jobs are dropped.
    loader_->Request(std::move(jobs));
}

void TVIkThumb::thumbnailReady(unsigned generation, int index, const QImage& img) {
    // Results from an earlier generation, and indices past the current list, are ignored.
    if (generation != generation_ || index < 0 || index >= FileCount()) return;
    Entry& e = files_[static_cast<size_t>(index)];
    QImage shown = img;
    // Being non-null, the placeholder also stops requestThumbnails from asking for this file again
    // and is cached like any image.
    if (shown.isNull()) { // not decodable: an empty frame, once
        shown = QImage(1, 1, QImage::Format_ARGB32);
        shown.fill(Qt::transparent);
    }
    e.thumb = shown;
    QString local = QString::fromStdString(e.local);
    // Cache cost is the image's bytes plus the path's UTF-16 bytes.
    const std::size_t bytes = static_cast<std::size_t>(shown.sizeInBytes() + local.size() * 2);
    // Stored with the current image area and file size, which requestThumbnails compares on the
    // next lookup.
    cache().Keep(local, {e.modified, QFileInfo(local).size(), imageArea(), shown}, bytes);
    Invalidate();
}

bool TVIkThumb::HasThumbnail(int i) const {
    return i >= 0 && i < FileCount() && !files_[static_cast<size_t>(i)].thumb.isNull();
}

void TVIkThumb::WaitForThumbnails() {
    if (!loader_) return;
    // Blocks the main thread until every queued decode is done and delivered.
    loader_->Flush();
}

void TVIkThumb::Paint(QPainter& p) {
    p.fillRect(QRect(0, 0, width_, height_), ToQColor(color_));
    TFont nf = font_;
    // Names are drawn at a fixed height of 11, whatever the control's font.
    nf.Height = 11;
    QFont qf = MakeQFont(nf);
    p.setFont(qf);
    QFontMetrics fm(qf);
    for (int slot = 0; slot < cols_ * rows_; ++slot) {
        // The tile's file, with first_ columns of rows_ files each lying to the left.
        int i = first_ * rows_ + slot;
        // Tiles past the last file show only the background.
        if (i >= FileCount()) break;
        const Entry& e = files_[static_cast<size_t>(i)];
        QRect t = TileRect(slot);
        // Selection is by name, so it survives scrolling.
        bool selected = !selected_.IsEmpty() && e.name == selected_;
        p.fillRect(t, QColor(56, 56, 56));
        p.setPen(selected ? QColor(255, 255, 0) : QColor(110, 110, 110));
        p.drawRect(t.adjusted(0, 0, -1, -1));
        QRect img(t.left() + 2, t.top() + 2, t.width() - 4, t.height() - 4 - (dispName_ ? kNameHeight : 0));
        if (!e.thumb.isNull()) {
            QSize s = e.thumb.size();
            // Centred in the inner box.
            QPoint at(img.left() + (img.width() - s.width()) / 2, img.top() + (img.height() - s.height()) / 2);
            p.drawImage(at, e.thumb);
        }
        if (dispName_) {
            QRect nr(t.left() + 2, t.bottom() - kNameHeight, t.width() - 4, kNameHeight);
            p.setPen(ToQColor(nameColor_));
            // Long names are shortened in the middle to fit the tile's width.
            p.drawText(nr, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                       fm.elidedText(e.name.ToQString(), Qt::ElideMiddle, nr.width()));
        }
    }
}

void TVIkThumb::fireEmpty(int slot) {
    // Index -1 with an empty path and name reports a tile without a file; nothing is reported
    // while the strip is empty.
    if (!OnSelectFile || FileCount() == 0) return;
    QRect t = TileRect(slot);
    RunHandler([&] {
        OnSelectFile(this, AnsiString(), AnsiString(), -1, FileCount(), t.left(), t.top(), t.right(), t.bottom());
    });
}

void TVIkThumb::MousePress(TMouseButton b, TShiftState s, int x, int y) {
    if (b == TMouseButton::mbRight) {
        if (popup_) {
            // The popup opens at the click, in screen coordinates.
            QPoint g = Widget()->mapToGlobal(QPoint(x, y));
            popup_->Popup(g.x(), g.y());
        }
        return;
    }
    if (b != TMouseButton::mbLeft) return;
    int slot = tileAt(x, y);
    if (slot < 0) return; // between the tiles
    int i = first_ * rows_ + slot;
    // A tile without a file clears the selection.
    if (i >= FileCount()) {
        selected_ = AnsiString();
        Invalidate();
        fireEmpty(slot);
        return;
    }
    selected_ = files_[static_cast<size_t>(i)].name;
    Invalidate();
    if (OnSelectFile) {
        QRect t = TileRect(slot);
        AnsiString name = selected_;
        // The index passed to the handler is 1-based.
        RunHandler(
            [&] { OnSelectFile(this, path_, name, i + 1, FileCount(), t.left(), t.top(), t.right(), t.bottom()); });
    }
}

void TVIkThumb::MouseRelease(TMouseButton b, TShiftState, int x, int y, bool inside) {
    if (b != TMouseButton::mbLeft || !inside) return;
    int slot = tileAt(x, y);
    // A left release inside the strip over an empty tile reports it as well, whether or not the
    // press began there.
    if (slot >= 0 && first_ * rows_ + slot >= FileCount()) fireEmpty(slot);
}
