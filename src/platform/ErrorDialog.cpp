/*
 * ShowErrorDialog hands the message to a test hook or, without one, writes it to stderr and shows
 * a modal critical box. RunHandler runs a handler and sends any error that escapes it to that
 * dialog.
 */
#include "ErrorDialog.h"
#include "Exception.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace {
ErrorDialogHook& hook() {
    static ErrorDialogHook h;
    return h;
}
} // namespace

void SetErrorDialogHook(ErrorDialogHook h) { hook() = std::move(h); }

void ShowErrorDialog(const AnsiString& message) {
    if (hook()) {
        hook()(message);
        return;
    }
    // The message also goes to stderr, so it remains visible even when no box can be seen.
    std::fprintf(stderr, "Velkaro: %s\n", message.ToUtf8().c_str());
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message.ToQString(), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool RunHandler(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const EAbort&) {
    } catch (const Exception& e) { ShowErrorDialog(e.Message); } catch (const std::exception& e) {
        // what() is read as UTF-8; an error not derived from std::exception is not caught here.
        ShowErrorDialog(AnsiString::FromUtf8(e.what()));
    }
    return false;
}
