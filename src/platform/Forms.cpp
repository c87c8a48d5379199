#include "Forms.h"
#include "BridgeWidget.h"
#include "ErrorDialog.h"
#include "Exception.h"
#include "FrameFlush.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

TApplication* Application = nullptr;

namespace {

// A window: paint, showing and closing go to the form; the mouse does not.
BridgeWidget* formWidget(TForm* f) {
    auto* w = new BridgeWidget(f, nullptr, BridgeWidget::Mouse::None);
    w->OnShow = [f] { f->HandleShow(); };
    w->OnClose = [f] { return f->HandleClose(); };
    return w;
}

} // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner, nullptr, formWidget(this)) {
    Widget()->setAttribute(Qt::WA_DeleteOnClose, false);
    Widget()->setAutoFillBackground(true);
    visible_ = false;
    color_ = RGBColor(0xF0, 0xF0, 0xF0);
    ColorChanged();
}

TForm::~TForm() {
    DestroyComponents();
    if (auto* fw = dynamic_cast<BridgeWidget*>(Widget())) fw->Detach();
}

void TForm::setClientSize(int w, int h) {
    clientW_ = w;
    clientH_ = h;
    width_ = w;
    height_ = h;
    if (border_ == TBorderStyle::bsSingle || border_ == TBorderStyle::bsToolWindow) Widget()->setFixedSize(w, h);
    else Widget()->resize(w, h);
}

void TForm::setBorderStyle(TBorderStyle b) {
    border_ = b;
    Qt::WindowFlags f = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (b) {
    case TBorderStyle::bsSingle:
        f |= Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case TBorderStyle::bsSizeable: f |= Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint; break;
    case TBorderStyle::bsToolWindow:
        f = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case TBorderStyle::bsSizeToolWin: f = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    }
    Widget()->setWindowFlags(f);
    if (clientW_ > 0) setClientSize(clientW_, clientH_);
}

void TForm::setStayOnTop(bool s) { Widget()->setWindowFlag(Qt::WindowStaysOnTopHint, s); }

void TForm::CaptionChanged() { Widget()->setWindowTitle(caption_.ToQString()); }

void TForm::ColorChanged() {
    QPalette pal = Widget()->palette();
    pal.setColor(QPalette::Window, ToQColor(color_));
    Widget()->setPalette(pal);
    Widget()->update();
}

void TForm::Show() {
    visible_ = true;
    FrameFlush::ApplyAll(); // the window shows its controls where they are
    if (centred_ && !placed_) {
        placed_ = true;
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            QRect g = s->availableGeometry();
            QSize sz = Widget()->size();
            Widget()->move(g.x() + (g.width() - sz.width()) / 2, g.y() + (g.height() - sz.height()) / 2);
        }
    }
    Widget()->show();
    Widget()->raise();
    Widget()->activateWindow();
}

void TForm::Hide() {
    visible_ = false;
    Widget()->hide();
}

bool TForm::Showing() const { return Widget() && Widget()->isVisible(); }

int TForm::ShowModal() {
    Widget()->setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    modal_ = true;
    loop.exec();
    modal_ = false;
    modalLoop_ = nullptr;
    Widget()->setWindowModality(Qt::NonModal);
    return 1;
}

void TForm::Close() { Widget()->close(); }

void TForm::HandleShow() {
    if (OnShow) RunHandler([&] { OnShow(this); });
}

bool TForm::HandleClose() {
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) RunHandler([&] { OnClose(this, action); });
    if (action == TCloseAction::caNone) return false;
    visible_ = false;
    if (modalLoop_) modalLoop_->quit();
    if (Application && Application->MainForm() == this) Application->Terminate();
    return true;
}

// ---- TApplication

TApplication::TApplication() : TComponent(nullptr) { Application = this; }

TApplication::~TApplication() {
    signals_.reset();
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    if (!signals_) signals_ = std::make_unique<TerminationSignals>([this] { Stop(); });
}

void TApplication::DestroyForms() {
    mainForm_ = nullptr;
    forms_.clear();
    DestroyComponents();
}

// A stop by the session or a service manager closes the main form as the user
// would. Before the main form runs, or while it is first shown, it ends every
// box (a quit ends each message loop and keeps later ones from starting).
void TApplication::Stop() {
    if (mainForm_ && !showing_) {
        mainForm_->Close();
        return;
    }
    stopPending_ = true;
    terminated_ = true;
    // Unlike quit, this also ends loops that run before the main one.
    QCoreApplication::exit(0);
}

TApplication* TApplication::Instance() { return Application; }

// The title names the application (the window class the task bar groups by);
// a display name would be appended to every window title.
void TApplication::setTitle(const AnsiString& t) {
    title_ = t;
    QCoreApplication::setApplicationName(t.ToQString());
}

void TApplication::Run() {
    if (!mainForm_) return;
    Initialize();
    showing_ = true;
    mainForm_->Show();
    showing_ = false;
    if (stopPending_) mainForm_->Close();
    // A close during the first showing has already ended the program.
    if (!terminated_) QApplication::exec();
    signals_.reset();
}

void TApplication::Terminate() {
    terminated_ = true;
    QCoreApplication::quit();
}

void TApplication::ShowException(const std::exception& e) {
    if (auto* ex = dynamic_cast<const Exception*>(&e)) ShowErrorDialog(ex->Message);
    else ShowErrorDialog(AnsiString::FromUtf8(e.what()));
}
