// Data source and data-aware memo: the memo shows one field of its source
// query's current row and follows that row.
#pragma once

#include "Controls.h"
#include "Query.h"

class QPlainTextEdit;

class TDataSource : public TComponent {
public:
    TDataSource(TComponent* owner, TQuery* dataSet) : TComponent(owner), DataSet(dataSet) {}
    TQuery* DataSet;
};

class TDBMemo : public TControl {
public:
    // Without a parent the memo has no window of its own (the hidden data form's memos).
    TDBMemo(TComponent* owner, TWinControl* parent, TDataSource* source, const AnsiString& field);
    ~TDBMemo() override;

    void setDataField(const AnsiString& field);
    // Binds the memo to another source (a form created later than the memo's own).
    void setDataSource(TDataSource* source);
    TDataSource* DataSource() const { return source_; }
    const AnsiString& DataField() const { return field_; }
    // The field's text in the current row, line by line; a line past the end is empty.
    int LineCount();
    const AnsiString& Line(int i);
    AnsiString Text();

    void setReadOnlyLook(TColor background, TColor text, int fontHeight, bool underline);

private:
    void rowChanged();
    void refresh();
    void pushToView();

    // The source's query while it exists (the data form may go first at exit).
    TQuery* query() const { return queryAlive_.expired() ? nullptr : query_; }
    void attach();
    void detach();

    TDataSource* source_;
    TQuery* query_ = nullptr;
    std::weak_ptr<const char> queryAlive_;
    AnsiString field_;
    int listener_ = 0;
    bool dirty_ = true;
    bool viewPending_ = false;
    AnsiString text_;
    std::vector<AnsiString> lines_;
    QPlainTextEdit* view_ = nullptr;
};
