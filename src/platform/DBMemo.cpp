/*
 * Shows one field of its data source's current query row as read-only text. Attaching registers a
 * row listener on the source's query, and each row change marks the text dirty and, when there is
 * a view, schedules one zero-delay push to it. The push and the readers LineCount, Line and Text
 * all call refresh, which reloads the field and splits it into lines only while the text is dirty.
 * A weak token tells whether the query still exists, so detaching after the query is gone does not
 * touch it.
 */
#include "DBMemo.h"
#include "StringList.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace {
QWidget* makeView(TWinControl* parent) {
    // Without a parent no widget is made, so view_ stays null and only the text readers work.
    if (!parent) return nullptr;
    auto* e = new QPlainTextEdit();
    e->setReadOnly(true);
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A vertical scroll bar only: a long line is cut at the right edge.
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setFrameShape(QFrame::NoFrame);
    return e;
}
} // namespace

TDBMemo::TDBMemo(TComponent* owner, TWinControl* parent, TDataSource* source, const AnsiString& field)
    : TControl(owner, parent, makeView(parent)), source_(source), field_(field) {
    view_ = dynamic_cast<QPlainTextEdit*>(Widget());
    // A widget that is not a plain text edit is hidden, and with view_ null no push is ever
    // scheduled.
    if (!view_ && Widget()) Widget()->hide();
    attach();
}

void TDBMemo::attach() {
    query_ = source_ ? source_->DataSet : nullptr;
    queryAlive_ = query_ ? query_->AliveToken() : std::weak_ptr<const char>();
    if (query_) listener_ = query_->AddRowListener([this] { rowChanged(); });
}

void TDBMemo::detach() {
    // A listener id of 0 means none was registered; an expired query is skipped.
    if (TQuery* q = query(); q && listener_) q->RemoveRowListener(listener_);
    listener_ = 0;
    query_ = nullptr;
    queryAlive_.reset();
}

TDBMemo::~TDBMemo() { detach(); }

void TDBMemo::setDataField(const AnsiString& field) {
    field_ = field;
    rowChanged();
}

void TDBMemo::setDataSource(TDataSource* source) {
    // Rebinding to the same source would register a second row listener, so it returns early.
    if (source == source_) return;
    detach();
    source_ = source;
    attach();
    rowChanged();
}

void TDBMemo::rowChanged() {
    // Dirty is set even without a view, so the readers reload lazily on their next call.
    dirty_ = true;
    // The visible pane takes the text once the current work is done.
    if (view_ && !viewPending_) {
        // The pending flag folds several row changes before the timer fires into one push; the
        // timer's context is view_, so the call is dropped if the view is gone.
        viewPending_ = true;
        QTimer::singleShot(0, view_, [this] { pushToView(); });
    }
}

void TDBMemo::refresh() {
    if (!dirty_) return;
    dirty_ = false;
    // Cleared first so that a missing or inactive query, or a field read that throws, all leave
    // empty text.
    text_ = AnsiString();
    TQuery* q = query();
    if (q && q->Active()) {
        try {
            text_ = q->FieldAsString(field_);
        } catch (const std::exception&) { text_ = AnsiString(); }
    }
    lines_ = SplitLines(text_);
}

void TDBMemo::pushToView() {
    // Cleared before refresh so that a row change during the push schedules another push.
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
    // An index outside the lines returns the shared static empty string; a returned line refers
    // into lines_ and lasts until the next reload.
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
