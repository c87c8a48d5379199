// Drop-down list of rows of columns; reports a change only when the user
// selects a row (a pick in the opened list, a key step while the closed box
// has the focus), never when the program fills or selects, nor on the wheel.
#pragma once

#include "Controls.h"

#include <vector>

class QComboBox;

class TMultiColComboBox : public TControl {
public:
    TMultiColComboBox(TComponent* owner, TWinControl* parent);
    void Clear();
    // One row; its columns are kept as given, whatever bytes they hold.
    void Add(std::vector<AnsiString> columns);
    int Count() const { return static_cast<int>(rows_.size()); }
    const std::vector<AnsiString>& Row(int i) const { return rows_[static_cast<size_t>(i)]; }
    int ItemIndex() const;
    void setItemIndex(int i);
    // Pixel widths of the columns, in the opened list and in the closed box alike.
    void setColumnWidths(std::vector<int> widths);

    // The column that TargetColumnText reads (0-based).
    unsigned char TargetColumn = 0;
    // Column TargetColumn of the selected row; empty when the row has fewer
    // columns or no row is selected.
    AnsiString TargetColumnText() const;

    TNotifyEvent OnChange;

private:
    QComboBox* box_ = nullptr;
    std::vector<std::vector<AnsiString>> rows_;
};
