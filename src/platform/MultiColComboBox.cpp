#include "MultiColComboBox.h"
#include "CommaList.h"
#include "ErrorDialog.h"

#include <QAbstractItemView>
#include <QComboBox>

TMultiColComboBox::TMultiColComboBox(TComponent* owner, TWinControl* parent)
    : TControl(owner, parent, new QComboBox()) {
    box_ = static_cast<QComboBox*>(widget_.data());
    box_->setEditable(false);
    box_->setFocusPolicy(Qt::ClickFocus);
    box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // activated comes from the user's choice only, never from code.
    QObject::connect(box_, &QComboBox::activated, [this](int) {
        if (OnChange) RunHandler([this] { OnChange(this); });
    });
}

void TMultiColComboBox::Clear() {
    rows_.clear();
    box_->clear();
}

void TMultiColComboBox::Add(const AnsiString& row) {
    rows_.push_back(row);
    // Columns side by side: each item padded to its column width.
    QString text;
    auto items = SplitCommaList(row);
    for (size_t c = 0; c < items.size(); ++c) {
        if (c) text += QStringLiteral("  ");
        text += items[c].ToQString();
    }
    box_->addItem(text);
}

int TMultiColComboBox::ItemIndex() const { return box_->currentIndex(); }

void TMultiColComboBox::setItemIndex(int i) {
    QSignalBlocker block(box_);
    box_->setCurrentIndex(i >= 0 && i < Count() ? i : -1);
}

void TMultiColComboBox::setColumnWidths(std::vector<int> widths) {
    widths_ = std::move(widths);
    int total = 0;
    for (int w : widths_) total += w;
    box_->view()->setMinimumWidth(total);
}

AnsiString TMultiColComboBox::TargetColumnText() const {
    int i = ItemIndex();
    if (i < 0 || i >= Count()) return AnsiString();
    auto items = SplitCommaList(rows_[static_cast<size_t>(i)]);
    return TargetColumn < items.size() ? items[TargetColumn] : AnsiString();
}
