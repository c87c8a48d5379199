// Open-file dialog: title, filter, several files; the chosen files' full paths.
#pragma once

#include "Classes.h"

#include <functional>
#include <vector>

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}

    AnsiString Title;
    // "description|patterns|description|patterns..."; the first entry is the default.
    AnsiString Filter;
    bool AllowMultiSelect = false;

    // Runs the dialog modally (its own message loop keeps the timers running);
    // false when the user cancels.
    bool Execute();
    // The chosen files' full paths, after Execute returned true.
    const std::vector<AnsiString>& Files() const { return files_; }

    // The filter as the Qt dialog takes it: one "description (patterns)" per entry.
    static std::vector<AnsiString> NameFilters(const AnsiString& filter);

    // Tests answer in place of the dialog: return false to cancel, or fill the files.
    using Hook = std::function<bool(const TOpenDialog& dialog, std::vector<AnsiString>& files)>;
    static void SetHook(Hook hook);

private:
    std::vector<AnsiString> files_;
};
