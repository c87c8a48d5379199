// Drop-down list of rows of comma-separated columns; reports a change only
// when the user selects a row, never when the program fills or selects.
#pragma once

#include "Controls.h"

#include <vector>

class QComboBox;

class TMultiColComboBox : public TControl {
public:
    TMultiColComboBox(TComponent* owner, TWinControl* parent);
    void Clear();
    void Add(const AnsiString& row);
    int Count() const { return static_cast<int>(rows_.size()); }
    const AnsiString& Row(int i) const { return rows_[static_cast<size_t>(i)]; }
    int ItemIndex() const;
    void setItemIndex(int i);
    void setColumnWidths(std::vector<int> widths);

    // The column that TargetColumnText reads (0-based).
    unsigned char TargetColumn = 0;
    // Item TargetColumn of the selected row split as a comma list; empty when
    // the row has fewer items or no row is selected.
    AnsiString TargetColumnText() const;

    TNotifyEvent OnChange;

private:
    QComboBox* box_ = nullptr;
    std::vector<AnsiString> rows_;
    std::vector<int> widths_;
};
