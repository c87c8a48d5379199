// The station photo strip and its menu.
#include "MainWindow1.h"

#include "Dialogs.h"
#include "Exception.h"
#include "FileOps.h"
#include "OpenDialog.h"
#include "OutlookBar.h"
#include "Paths.h"
#include "Thumb.h"

#include <vector>

namespace {

// Titles the message boxes, with an empty title when there is no Application object.
AnsiString AppTitle() { return Application ? Application->Title() : AnsiString(); }

// The file name of a chosen path: the part after the last '/'.
AnsiString FileNameOf(const AnsiString& path) {
    // The loop steps by whole characters as CharLength measures them, so only a '/' that starts a
    // character counts as a separator.
    const std::string& s = path.str();
    size_t cut = 0;
    for (size_t i = 0; i < s.size(); i += CharLength(s, i))
        if (s[i] == '/') cut = i + 1;
    // For example, "a/b/c.jpg" leaves cut at 4 and gives "c.jpg". A path with no '/' comes back
    // whole, and one ending in '/' gives an empty name.
    return AnsiString(s.substr(cut));
}

} // namespace

// The strip sits inside GradBox6. A black panel gives a one-pixel frame around an outlook bar
// whose only group holds the thumbnail viewer, which shows three photos in one row.
void TMainForm1::CreatePhotoStrip() {
    Panel04 = Create<TPanel>(GradBox6);
    Panel04->SetBounds(12, 196, 412, 132);
    Panel04->setColor(clBlack);
    OutlookBar1 = Create<TdxfOutlookBar>(Panel04);
    OutlookBar1->SetBounds(1, 1, 410, 130);
    OutlookGroup1_1 = Create<TdxfOutlookGroup>(OutlookBar1, SJ("駅周辺写真"));
    IkThumb1 = Create<TVIkThumb>(OutlookGroup1_1);
    OutlookGroup1_1->setChild(IkThumb1);
    IkThumb1->setColCount(3);
    IkThumb1->setRowCount(1);
    IkThumb1->setGapSize(2);
    IkThumb1->setEdgeSize(3);
    IkThumb1->setDispFileName(true);
    IkThumb1->setFileNameColor(clWhite);
    IkThumb1->setFileExt("BMP;JPG;TIF;PCX;FPX;PNG;GIF");
    // The strip opens in directory-and-name order, while the name-order menu item starts checked.
    // Choosing that item switches to plain name order.
    IkThumb1->setSort(vikSortDirFileName);
    IkThumb1->setEnableMouseWheel(true);
    IkThumb1->setColor(RGBColor(70, 70, 70));
    IkThumb1->setHandCursor(true);
    IkThumb1->setHint(SJ("マウスホイールでスクロール"));
    IkThumb1->setShowHint(true);
    // Forwards every argument unchanged to the member handler.
    IkThumb1->OnSelectFile = [this](TObject* s, const AnsiString& path, const AnsiString& name, int n, int max, int l,
                                    int t, int r, int b) { VIkThumb1SelectFile(s, path, name, n, max, l, t, r, b); };

    PopupMenu2 = Create<TPopupMenu>();
    P01 = Create<TMenuItem>(SJ("写真の追加"));
    P02 = Create<TMenuItem>(SJ("写真の削除"));
    P03 = Create<TMenuItem>("-");
    P04 = Create<TMenuItem>(SJ("写真の整列"));
    P04_1 = Create<TMenuItem>(SJ("名前順"));
    P04_2 = Create<TMenuItem>(SJ("日付順"));
    P05 = Create<TMenuItem>("-");
    P06 = Create<TMenuItem>(SJ("管理フォルダを開く"));
    // The two ordering items behave as a pair: each handler checks itself and unchecks the other.
    P04_1->setChecked(true);
    P04->Add(P04_1);
    P04->Add(P04_2);
    P01->OnClick = [this](TObject* s) { P01Click(s); };
    P02->OnClick = [this](TObject* s) { P02Click(s); };
    P04_1->OnClick = [this](TObject* s) { P04_1Click(s); };
    P04_2->OnClick = [this](TObject* s) { P04_2Click(s); };
    P06->OnClick = [this](TObject* s) { P06Click(s); };
    // P03 and P05 are separator lines. The items are added to the menu in this order.
    for (TMenuItem* i : {P01, P02, P03, P04, P05, P06}) PopupMenu2->Add(i);
    IkThumb1->setPopupMenu(PopupMenu2);

    OpenDialog1 = Create<TOpenDialog>();
    OpenDialog1->Title = SJ("写真の追加(複数のファイルを選択可)");
    OpenDialog1->Filter = SJ("すべての画像ﾌｧｲﾙ (*.bmp;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.pcx;*.fpx;*.png)|"
                             "*.bmp;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.pcx;*fpx;*.png|すべてのﾌｧｲﾙ (*.*)|*.*");
    // Multiple selection is why P01Click walks the whole Files() list.
    OpenDialog1->AllowMultiSelect = true;
}

// Setting the path alone does not redraw anything. GetFiles re-reads the folder and Display
// redraws it, and every handler below that changes the folder or its order runs the same pair.
void TMainForm1::ShowStationPhotos(const AnsiString& folder) {
    IkThumb1->setFilePath(folder);
    IkThumb1->GetFiles();
    IkThumb1->Display();
}

// Cancelling the dialog leaves everything unchanged. Photos are copied into whatever folder the
// strip shows at the time.
void TMainForm1::P01Click(TObject*) {
    if (!OpenDialog1->Execute()) return;
    const AnsiString folder = IkThumb1->FilePath();
    ForceDirectories(folder); // a failure shows when the copies fail; an empty path raises
    AnsiString refused;
    // A name is refused when it is empty, is ".", or fails CheckPathPart. Refused paths are
    // gathered one per line and reported together after the strip is refreshed, and the other
    // files are still copied.
    for (const AnsiString& path : OpenDialog1->Files()) {
        AnsiString name = FileNameOf(path);
        try {
            if (name.IsEmpty() || name == ".") throw Exception(name);
            CheckPathPart(name);
        } catch (const Exception&) {
            refused += "\n" + path;
            continue;
        }
        // A file of the same name already in the folder is replaced.
        CopyFileReplacing(path, folder + "/" + name);
    }
    // The strip is refreshed even when every file was refused.
    IkThumb1->GetFiles();
    IkThumb1->Display();
    if (!refused.IsEmpty())
        ShowMessageBox(SJ("次のファイルは名前が不正なため追加しませんでした:") + refused, AppTitle());
}

void TMainForm1::P02Click(TObject*) {
    const AnsiString name = IkThumb1->SelectedFileName();
    if (name.IsEmpty()) {
        // Without a selection the path would name the folder itself.
        ShowMessageBox(SJ("写真が選択されていません。削除する写真をクリックしてから選んでください。"), AppTitle());
        return;
    }
    // The selected photo goes to the trash rather than being deleted outright.
    DeleteToTrash(IkThumb1->FilePath() + "/" + name);
    IkThumb1->GetFiles();
    IkThumb1->Display();
}

void TMainForm1::P04_1Click(TObject*) {
    P04_1->setChecked(true);
    P04_2->setChecked(false);
    IkThumb1->setSort(vikSortFileName);
    IkThumb1->GetFiles();
    IkThumb1->Display();
}

void TMainForm1::P04_2Click(TObject*) {
    P04_2->setChecked(true);
    P04_1->setChecked(false);
    IkThumb1->setSort(vikSortDate);
    IkThumb1->GetFiles();
    IkThumb1->Display();
}

// Opens the folder the strip currently shows.
void TMainForm1::P06Click(TObject*) { ShellOpen(IkThumb1->FilePath()); }

void TMainForm1::VIkThumb1SelectFile(TObject*, const AnsiString& PathName, const AnsiString& FileName, int, int, int,
                                     int, int, int) {
    // Without this check, a tile with no photo would open the folder itself.
    if (FileName.IsEmpty()) return; // a tile without a photo
    ShellOpen(PathName + "\\" + FileName);
}
