#include "MultiColComboBox.h"
#include "ErrorDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QStringList>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int kTextPad = 2; // blank at each side of a column's text
constexpr int kColumnsRole = Qt::UserRole;

// The columns of a row side by side from x, each cut (elided) at its own edge.
void PaintColumns(QPainter& p, const QRect& r, int x, const QStringList& columns, const std::vector<int>& widths,
                  const QColor& color) {
    p.save();
    p.setClipRect(r);
    p.setPen(color);
    const QFontMetrics fm = p.fontMetrics();
    for (qsizetype c = 0; c < columns.size() && c < static_cast<qsizetype>(widths.size()); ++c) {
        const int w = widths[static_cast<size_t>(c)];
        const QRect text(x + kTextPad, r.top(), w - 2 * kTextPad, r.height());
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   fm.elidedText(columns[c], Qt::ElideRight, text.width()));
        x += w;
    }
    p.restore();
}

// The closed box: the selected row's columns in the field, at the same
// screen columns as the opened list; the wheel does not change the row.
class ColumnBox : public QComboBox {
public:
    std::vector<int> widths;

    // Left edge of the first column in the box's coordinates.
    int ColumnOrigin() const {
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).left();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        opt.currentText.clear();
        opt.currentIcon = QIcon();
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        const QStringList columns = currentData(kColumnsRole).toStringList();
        PaintColumns(p, field, field.left(), columns, widths, palette().color(QPalette::ButtonText));
    }
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
};

// The opened list: one row per item, its columns at the box's columns.
class ColumnDelegate : public QStyledItemDelegate {
public:
    explicit ColumnDelegate(ColumnBox* box) : QStyledItemDelegate(box), box_(box) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : box_->style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, view);
        // Under the box's own columns when the list opens beside it.
        int shift = 0;
        if (const auto* v = qobject_cast<const QAbstractItemView*>(view)) {
            const int boxX = box_->mapToGlobal(QPoint(box_->ColumnOrigin(), 0)).x();
            const int listX = v->viewport()->mapToGlobal(QPoint(option.rect.left(), 0)).x();
            shift = std::clamp(boxX - listX, 0, kMaxShift);
        }
        const bool selected = option.state & QStyle::State_Selected;
        const QColor color = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        PaintColumns(*p, option.rect, option.rect.left() + shift, index.data(kColumnsRole).toStringList(), box_->widths,
                     color);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        int total = kMaxShift;
        for (int w : box_->widths) total += w;
        return {total, option.fontMetrics.height() + 4};
    }

    static constexpr int kMaxShift = 8;

private:
    ColumnBox* box_;
};

} // namespace

TMultiColComboBox::TMultiColComboBox(TComponent* owner, TWinControl* parent)
    : TControl(owner, parent, new ColumnBox()) {
    auto* box = static_cast<ColumnBox*>(Widget());
    box_ = box;
    box_->setEditable(false);
    box_->setFocusPolicy(Qt::ClickFocus);
    box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box_->setItemDelegate(new ColumnDelegate(box));
    box_->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_->view()->setTextElideMode(Qt::ElideRight);
    // activated comes from the user's choice only, never from code.
    QObject::connect(box_, &QComboBox::activated, [this](int) {
        if (OnChange) RunHandler([this] { OnChange(this); });
    });
}

void TMultiColComboBox::Clear() {
    rows_.clear();
    box_->clear();
}

void TMultiColComboBox::Add(std::vector<AnsiString> columns) {
    QStringList shown;
    for (const AnsiString& c : columns) shown << c.ToQString();
    rows_.push_back(std::move(columns));
    // The first column is the item's text (the key search of the closed box).
    box_->addItem(shown.value(0), shown);
}

int TMultiColComboBox::ItemIndex() const { return box_->currentIndex(); }

void TMultiColComboBox::setItemIndex(int i) {
    QSignalBlocker block(box_);
    box_->setCurrentIndex(i >= 0 && i < Count() ? i : -1);
}

void TMultiColComboBox::setColumnWidths(std::vector<int> widths) {
    auto* box = static_cast<ColumnBox*>(box_);
    box->widths = std::move(widths);
    int total = ColumnDelegate::kMaxShift;
    for (int w : box->widths) total += w;
    QAbstractItemView* view = box_->view();
    view->setMinimumWidth(total + 2 * view->frameWidth());
    box_->update();
}

AnsiString TMultiColComboBox::TargetColumnText() const {
    const int i = ItemIndex();
    if (i < 0 || i >= Count()) return AnsiString();
    const std::vector<AnsiString>& row = rows_[static_cast<size_t>(i)];
    return TargetColumn < row.size() ? row[TargetColumn] : AnsiString();
}
