// Qt's own texts of the standard dialogs and buttons (the file dialog, Yes
// and No) in Japanese, as the rest of the interface, while this lives.
#pragma once

#include <memory>

class QTranslator;

class StandardDialogTexts {
public:
    // Loads Qt's Japanese translation from Qt's translations folder; without
    // it the standard texts stay as Qt has them.
    StandardDialogTexts();
    ~StandardDialogTexts();
    StandardDialogTexts(const StandardDialogTexts&) = delete;
    StandardDialogTexts& operator=(const StandardDialogTexts&) = delete;

    bool Loaded() const { return translator_ != nullptr; }

private:
    std::unique_ptr<QTranslator> translator_;
};
