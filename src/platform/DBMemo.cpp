#include "DBMemo.h"
#include "StringList.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace {
QWidget* makeView(TWinControl* parent) {
    if (!parent) return nullptr;
    auto* e = new QPlainTextEdit();
    e->setReadOnly(true);
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    e->setFrameShape(QFrame::NoFrame);
    return e;
}
} // namespace

TDBMemo::TDBMemo(TComponent* owner, TWinControl* parent, TDataSource* source, const AnsiString& field)
    : TControl(owner, parent, makeView(parent)), source_(source), field_(field) {
    view_ = dynamic_cast<QPlainTextEdit*>(widget_.data());
    if (!view_ && widget_) widget_->hide();
    listen();
}

TDBMemo::~TDBMemo() { unlisten(); }

void TDBMemo::listen() {
    if (!source_ || !source_->DataSet) return;
    listened_ = source_->DataSet;
    listenedLife_ = listened_->Lifetime();
    listener_ = listened_->AddRowListener([this] { rowChanged(); });
}

// The source may be gone already (a memo of a form that outlives the data form).
void TDBMemo::unlisten() {
    if (listened_ && !listenedLife_.expired()) listened_->RemoveRowListener(listener_);
    listened_ = nullptr;
    listener_ = 0;
}

void TDBMemo::setDataField(const AnsiString& field) {
    field_ = field;
    rowChanged();
}

void TDBMemo::setDataSource(TDataSource* source) {
    if (source == source_) return;
    unlisten();
    source_ = source;
    listen();
    rowChanged();
}

void TDBMemo::rowChanged() {
    dirty_ = true;
    // The visible pane takes the text once the current work is done.
    if (view_ && !viewPending_) {
        viewPending_ = true;
        QTimer::singleShot(0, view_, [this] { pushToView(); });
    }
}

void TDBMemo::refresh() {
    if (!dirty_) return;
    dirty_ = false;
    text_ = AnsiString();
    TQuery* q = listened_ && !listenedLife_.expired() ? listened_ : nullptr;
    if (q && q->Active()) {
        try {
            text_ = q->FieldAsString(field_);
        } catch (const std::exception&) {
            text_ = AnsiString();
        }
    }
    lines_ = SplitLines(text_);
}

void TDBMemo::pushToView() {
    viewPending_ = false;
    refresh();
    if (view_) view_->setPlainText(text_.ToQString());
}

int TDBMemo::LineCount() {
    refresh();
    return static_cast<int>(lines_.size());
}

const AnsiString& TDBMemo::Line(int i) {
    static const AnsiString empty;
    refresh();
    return i >= 0 && i < static_cast<int>(lines_.size()) ? lines_[static_cast<size_t>(i)] : empty;
}

AnsiString TDBMemo::Text() {
    refresh();
    return text_;
}

void TDBMemo::setReadOnlyLook(TColor background, TColor text, int fontHeight, bool underline) {
    if (!view_) return;
    QPalette pal = view_->palette();
    pal.setColor(QPalette::Base, ToQColor(background));
    pal.setColor(QPalette::Text, ToQColor(text));
    view_->setPalette(pal);
    TFont f;
    f.Height = fontHeight;
    f.Underline = underline;
    view_->setFont(MakeQFont(f));
}
