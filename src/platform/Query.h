// Queries on the local database (SQLite file Velkaro.db in the working
// directory). A query holds its whole result; a cursor moves over it.
#pragma once

#include "Classes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TQuery : public TComponent {
public:
    explicit TQuery(TComponent* owner);
    ~TQuery() override;

    // The database file every query reads; "Velkaro.db" in the working directory by default.
    static void SetDatabasePath(const std::string& utf8Path);
    static const std::string& DatabasePath();
    // Opens the database now (read-only, never created); throws EDatabaseError.
    static void CheckDatabase();

    // Close, replace the query text, open: every value bound as a parameter.
    void Run(const AnsiString& sql, const std::vector<AnsiString>& params = {});
    void setSQL(const AnsiString& sql, const std::vector<AnsiString>& params = {});
    void Open();
    // Close, then open on the statement and rows of another open query, as
    // running its statement again would give them (queries only read).
    void OpenLike(const TQuery& other);
    void Close();
    bool Active() const { return active_; }

    void First();
    void Next();
    void Prior();
    // Moves by n rows (negative: back); stops at the first or last row. Returns the rows moved.
    int MoveBy(int n);
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    int RecNo() const { return pos_; } // 0-based current row, -1 when empty
    // Moves to the first row whose field equals the value exactly; stays put when none does.
    bool Locate(const AnsiString& field, const AnsiString& value);

    // A field of the current row; empty text / 0 when the result is empty.
    AnsiString FieldAsString(const AnsiString& field) const;
    // Raises the integer-conversion error when the text is no integer.
    int FieldAsInteger(const AnsiString& field) const;

    // Data-aware controls follow the current row.
    using RowListener = std::function<void()>;
    int AddRowListener(RowListener l);
    void RemoveRowListener(int id);
    // Expires when the query is destroyed: listeners that may outlive it check it.
    std::weak_ptr<const char> AliveToken() const { return alive_; }

private:
    int columnIndex(const AnsiString& field) const;
    void rowChanged();

    AnsiString sql_;
    std::vector<AnsiString> params_;
    bool active_ = false;
    std::vector<AnsiString> columns_;
    std::vector<std::vector<AnsiString>> rows_;
    int pos_ = -1;
    bool bof_ = true, eof_ = true;
    std::vector<std::pair<int, RowListener>> listeners_;
    int nextListener_ = 1;
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
};
