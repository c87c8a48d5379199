// Thumbnail strip: one row of photo tiles of one folder, scrolling sideways.
// Photos are decoded and scaled on a worker thread and cached, so a folder of
// many large photos never holds up the main thread.
#pragma once

#include "Controls.h"

#include <memory>
#include <vector>

class TPopupMenu;
class QImage;
class QRect;
class QScrollBar;
class QSize;
class QString;

enum TVIkSort { vikSortFileName = 1, vikSortDate = 2, vikSortDirFileName = 5 };

// Sender, PathName (folder), FileName, ImageNumber (1-based, -1 for none),
// MaxImage, ALeft, ATop, ARight, ABottom (the tile).
using TVIkSelectFileEvent =
    std::function<void(TObject* Sender, const AnsiString& PathName, const AnsiString& FileName, int ImageNumber,
                       int MaxImage, int ALeft, int ATop, int ARight, int ABottom)>;

class TVIkThumb : public TControl {
public:
    TVIkThumb(TComponent* owner, TWinControl* parent);
    ~TVIkThumb() override;

    void SetBounds(int l, int t, int w, int h) override;

    void setColCount(int n);
    void setRowCount(int n);
    void setGapSize(int px);
    void setEdgeSize(int px);
    void setDispFileName(bool on);
    // Text colour of the file names.
    void setFileNameColor(TColor c);
    // Listed types, "BMP;JPG;..." (case-insensitive). JPG also lists .jpeg and
    // TIF also lists .tiff, the longer spellings the file dialog offers.
    void setFileExt(const AnsiString& exts);
    void setEnableMouseWheel(bool on) { wheel_ = on; }
    // Opens on a right-button press; selects nothing.
    void setPopupMenu(TPopupMenu* menu) { popup_ = menu; }

    // The folder; one trailing backslash is dropped.
    void setFilePath(const AnsiString& path);
    const AnsiString& FilePath() const { return path_; }
    TVIkSort Sort() const { return sort_; }
    void setSort(TVIkSort s) { sort_ = s; }

    // Reads the folder again: lists the files of the listed types in the
    // Sort order and clears the selection. A missing folder lists nothing.
    void GetFiles();
    // Draws the tiles (thumbnails arrive as they are decoded).
    void Display();

    const AnsiString& SelectedFileName() const { return selected_; }
    int FileCount() const;
    AnsiString FileName(int i) const; // 0-based, in display order
    int FirstColumn() const { return first_; }
    void ScrollTo(int column);
    // Tile rectangle of the i-th visible slot (0-based), in the strip's coordinates.
    QRect TileRect(int slot) const;

    // Blocks until every requested thumbnail is decoded and shown (tests, screenshots).
    void WaitForThumbnails();
    // Whether the i-th file's thumbnail is ready.
    bool HasThumbnail(int i) const;

    TVIkSelectFileEvent OnSelectFile;

    // Called by the widget.
    void Paint(QPainter& p) override;
    void MousePress(TMouseButton b, TShiftState s, int x, int y) override;
    void MouseRelease(TMouseButton b, TShiftState s, int x, int y, bool inside) override;
    void Wheel(int steps);

private:
    struct Entry; // one listed file and its thumbnail
    class Loader;

    int tileAt(int x, int y) const; // slot index or -1
    int visibleColumns() const;
    void updateScrollBar();
    void requestThumbnails();
    void thumbnailReady(unsigned generation, int index, const QImage& img);
    bool listed(const QString& suffix) const;
    QSize imageArea() const;
    void fireEmpty(int slot);

    std::vector<Entry> files_;
    std::vector<QString> exts_;
    AnsiString path_, selected_;
    TVIkSort sort_ = vikSortDirFileName;
    TPopupMenu* popup_ = nullptr;
    QScrollBar* bar_ = nullptr;
    int cols_ = 3, rows_ = 1, gap_ = 2, edge_ = 3, first_ = 0;
    bool dispName_ = true, wheel_ = true;
    TColor nameColor_ = clWhite;
    unsigned generation_ = 0;
    std::unique_ptr<Loader> loader_;
};
