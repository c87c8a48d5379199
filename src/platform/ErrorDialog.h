// The application's standard error dialog for an error that ends a handler.
#pragma once

#include "AnsiString.h"
#include <functional>

// Shows the message in a modal error box (its own message loop keeps the
// timers running), or hands it to the hook a test installed.
void ShowErrorDialog(const AnsiString& message);

using ErrorDialogHook = std::function<void(const AnsiString& message)>;
// Replaces the dialog (tests record the messages); an empty hook restores it.
void SetErrorDialogHook(ErrorDialogHook hook);

// Runs an event handler. An error that escapes it is shown with the dialog
// (an EAbort was shown already); returns false when the handler failed.
bool RunHandler(const std::function<void()>& handler);
