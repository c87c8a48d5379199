/*
 * Runs a file-open dialog, or a test hook set with SetHook in its place, and keeps the chosen
 * paths in files_. NameFilters turns the pipe-separated Filter into Qt name filters.
 */
#include "OpenDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace {
TOpenDialog::Hook& hook() {
    static TOpenDialog::Hook h;
    return h;
}
} // namespace

void TOpenDialog::SetHook(Hook h) { hook() = std::move(h); }

std::vector<AnsiString> TOpenDialog::NameFilters(const AnsiString& filter) {
    std::vector<AnsiString> out;
    const QStringList parts = filter.ToQString().split(QLatin1Char('|'));
    // Takes description and patterns in pairs; a final description without patterns is dropped.
    // "Text|*.txt;*.log" gives "Text (*.txt *.log)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out.push_back(
            AnsiString::FromQString(parts[i] + QStringLiteral(" (") + patterns.simplified() + QStringLiteral(")")));
    }
    return out;
}

bool TOpenDialog::Execute() {
    // Cleared first so that a cancel leaves Files empty.
    files_.clear();
    if (hook()) {
        std::vector<AnsiString> chosen;
        // The hook's files are used only when it returns true.
        if (!hook()(*this, chosen)) return false;
        files_ = std::move(chosen);
        return true;
    }
    QFileDialog dlg(QApplication::activeWindow(), Title.ToQString());
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(AllowMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    // The descriptions already show their patterns.
    dlg.setOption(QFileDialog::HideNameFilterDetails, true);
    dlg.setSizeGripEnabled(true);
    QStringList filters;
    for (const AnsiString& f : NameFilters(Filter)) filters << f.ToQString();
    // With no filters the dialog keeps Qt's default.
    if (!filters.isEmpty()) dlg.setNameFilters(filters);
    if (dlg.exec() != QDialog::Accepted) return false;
    for (const QString& f : dlg.selectedFiles()) files_.push_back(AnsiString::FromQString(f));
    return true;
}
