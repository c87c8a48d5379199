/*
 * Each dialog entry point first asks the installed hook and, only when that hook is empty, falls
 * back to Qt: a modal box over the active window, QApplication::beep, or QDesktopServices. The
 * hooks live in one function-local static that SetDialogHooks replaces whole.
 */
#include "Dialogs.h"
#include "Paths.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace {
DialogHooks& hooks() {
    static DialogHooks h;
    return h;
}
} // namespace

// Replacing the whole set means any member left empty restores the Qt behaviour for that call.
void SetDialogHooks(DialogHooks h) { hooks() = std::move(h); }

void ShowMessageBox(const AnsiString& text, const AnsiString& caption) {
    // A hook gets the text only; the caption is dropped.
    if (hooks().message) return hooks().message(text);
    QMessageBox box(QMessageBox::Information, caption.ToQString(), text.ToQString(), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool ConfirmYesNo(const AnsiString& text, const AnsiString& caption) {
    if (hooks().confirm) return hooks().confirm(text);
    QMessageBox box(QMessageBox::Question, caption.ToQString(), text.ToQString(), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}

void MessageBeep() {
    if (hooks().beep) return hooks().beep();
    QApplication::beep();
}

bool ShellOpen(const AnsiString& target) {
    if (hooks().open) return hooks().open(target);
    QString t = target.ToQString();
    QUrl url;
    if (t.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
        t.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive)) {
        url = QUrl(t);
    } else if (t.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) {
        // The prefix is matched in any case and rewritten in lower case, so "MAILTO:a@b" becomes
        // "mailto:a@b".
        url = QUrl(QStringLiteral("mailto:") + t.mid(7));
    } else {
        // Anything else is a program path; one that does not exist returns false without asking
        // the desktop.
        QString path = QString::fromStdString(LocalPath(target));
        if (!QFileInfo::exists(path)) return false;
        url = QUrl::fromLocalFile(path);
    }
    return QDesktopServices::openUrl(url);
}
