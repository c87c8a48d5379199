// Forms and the application object.
#pragma once

#include "Controls.h"

#include <functional>
#include <vector>

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
enum class TBorderStyle { bsSingle, bsSizeable, bsToolWindow, bsSizeToolWin };

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    void setClientSize(int w, int h);
    int ClientWidth() const { return clientW_; }
    int ClientHeight() const { return clientH_; }
    void setBorderStyle(TBorderStyle b);
    void setStayOnTop(bool s);
    // Centres the window on the desktop when it is first shown.
    void setPositionCentered(bool c) { centred_ = c; }

    void Show();
    void Hide();
    // Shows the form modally; its own message loop keeps timers running.
    int ShowModal();
    void Close();
    bool Showing() const;

    TNotifyEvent OnShow;
    std::function<void(TObject* Sender, TCloseAction& Action)> OnClose;

    // Called by the window.
    void HandleShow();
    bool HandleClose();

protected:
    void CaptionChanged() override;
    void ColorChanged() override;

private:
    int clientW_ = 0, clientH_ = 0;
    bool centred_ = false;
    bool placed_ = false;
    bool modal_ = false;
    TBorderStyle border_ = TBorderStyle::bsSingle;
    class QEventLoop* modalLoop_ = nullptr;
};

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;
    static TApplication* Instance();

    void Initialize() {}
    AnsiString Title() const { return title_; }
    void setTitle(const AnsiString& t);
    // Creates a form owned by the application; the first becomes the main form.
    template <class T>
    void CreateForm(T*& ref) {
        ref = Create<T>();
        if (!mainForm_) mainForm_ = ref;
        forms_.push_back(ref);
    }
    TForm* MainForm() const { return mainForm_; }
    // Shows the main form and runs the message loop until it has closed.
    // SIGTERM, SIGINT and SIGHUP close the main form meanwhile.
    void Run();
    // Shows an error with the standard error dialog.
    void ShowException(const std::exception& e);

    // Ends the message loop (the main form closed).
    void Terminate();

private:
    AnsiString title_;
    TForm* mainForm_ = nullptr;
    std::vector<TForm*> forms_;
};

extern TApplication* Application;
