// Message boxes, the system beep and opening things with the desktop.
#pragma once

#include "AnsiString.h"
#include <functional>

enum class TModalResult { mrOk, mrYes, mrNo };

// A message box with an OK button.
void ShowMessageBox(const AnsiString& text, const AnsiString& caption);
// A confirmation box with Yes and No; true on Yes.
bool ConfirmYesNo(const AnsiString& text, const AnsiString& caption);
// The system's default beep.
void MessageBeep();
// Opens a file, folder, address or mail address with the desktop; the result is
// not examined by the program, but returned for tests.
bool ShellOpen(const AnsiString& target);

// Tests replace the boxes, the beep and the shell to record what was asked.
struct DialogHooks {
    std::function<void(const AnsiString& text)> message;
    std::function<bool(const AnsiString& text)> confirm;
    std::function<void()> beep;
    std::function<bool(const AnsiString& target)> open;
};
void SetDialogHooks(DialogHooks hooks);
