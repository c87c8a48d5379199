// Forms and the application object.
#pragma once

#include "Controls.h"

#include <functional>
#include <memory>
#include <vector>

class TerminationSignals;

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

    // From here on SIGTERM, SIGINT and SIGHUP end the program: before the
    // main form runs they end any box that is open (the forms are not
    // ready), and Run closes the main form.
    void Initialize();
    AnsiString Title() const { return title_; }
    void setTitle(const AnsiString& t);
    // Creates a form owned by the application; the first becomes the main
    // form. When a form cannot be created, the forms made before it are
    // destroyed before the error leaves: none of their timers runs while the
    // error is shown.
    template <class T>
    void CreateForm(T*& ref) {
        try {
            ref = Create<T>();
        } catch (...) {
            DestroyForms();
            throw;
        }
        if (!mainForm_) mainForm_ = ref;
        forms_.push_back(ref);
    }
    TForm* MainForm() const { return mainForm_; }
    // Shows the main form and runs the message loop until it has closed.
    // SIGTERM, SIGINT and SIGHUP close the main form meanwhile; one that comes
    // while the main form is first shown (a box of its OnShow is open) ends
    // the boxes and closes the main form once OnShow has finished, so that
    // what it read is what the close writes.
    void Run();
    // Shows an error with the standard error dialog.
    void ShowException(const std::exception& e);

    // Ends the message loop (the main form closed).
    void Terminate();

private:
    void DestroyForms();
    void Stop();

    AnsiString title_;
    TForm* mainForm_ = nullptr;
    std::vector<TForm*> forms_;
    std::unique_ptr<TerminationSignals> signals_;
    bool showing_ = false;     // the main form's first showing runs
    bool stopPending_ = false; // a signal came meanwhile
    bool terminated_ = false;  // the message loop must not start (again)
};

extern TApplication* Application;
