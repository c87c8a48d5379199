/*
 * Runs read-only SQL against one process-wide SQLite connection and keeps each result in memory as
 * text. Open prepares the statement, binds the parameters, copies every row, and puts the cursor
 * on the first row; navigation then only moves pos_ over that copy and sets bof_ and eof_.
 * Opening, closing and every change of the current row notify the row listeners in the order they
 * were added.
 */
#include "Query.h"
#include "Exception.h"

#include <sqlite3.h>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>

namespace {

// A function-local static is set up on its first use, whatever the order of static initialisation;
// SetDatabasePath writes through this reference.
std::string& dbPath() {
    static std::string p = "Velkaro.db";
    return p;
}

struct Connection {
    sqlite3* db = nullptr;
    std::string path;
    ~Connection() {
        if (db) sqlite3_close(db);
    }
};

// One connection for the whole process; its destructor closes it at exit, and it records the path
// it was opened with.
Connection& connection() {
    static Connection c;
    return c;
}

// The database file with its full path, for messages.
AnsiString fullPath() {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(dbPath(), ec);
    return AnsiString::FromUtf8(ec ? dbPath() : p.lexically_normal().string());
}

sqlite3* openDatabase() {
    Connection& c = connection();
    // Reused while the path is unchanged; a new path closes the old connection first.
    if (c.db && c.path == dbPath()) return c.db;
    if (c.db) {
        sqlite3_close(c.db);
        c.db = nullptr;
    }
    struct stat st {};
    // Checked first so that a missing file gets a message naming the full path rather than the
    // engine's error.
    if (stat(dbPath().c_str(), &st) != 0)
        throw EDatabaseError(SJ("データベースファイルが見つかりません: ") + fullPath() +
                             SJ("\nデータベースは作業フォルダーから読み込まれます。"));
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(dbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        AnsiString msg = SJ("データベースを開けません: ") + fullPath() + " (" +
                         AnsiString::FromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + ")";
        sqlite3_close(db);
        throw EDatabaseError(msg);
    }
    // A file that is not a database shows itself at the first statement.
    char* err = nullptr;
    // On failure the handle is closed and the cache stays empty, so the next call tries again.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err) != SQLITE_OK) {
        AnsiString msg =
            SJ("データベースを開けません: ") + fullPath() + " (" + AnsiString::FromUtf8(err ? err : "?") + ")";
        sqlite3_free(err);
        sqlite3_close(db);
        throw EDatabaseError(msg);
    }
    c.db = db;
    c.path = dbPath();
    return db;
}

// The engine's error for a statement that cannot be prepared; a missing
// table (an empty file, or another program's database) is named in words.
EDatabaseError prepareError(sqlite3* db) {
    const std::string err = sqlite3_errmsg(db);
    const std::string missing = "no such table: ";
    // rfind at position 0 is a prefix test: "no such table: lines" names the table lines.
    if (err.rfind(missing, 0) == 0)
        return EDatabaseError(SJ("テーブル '") + AnsiString::FromUtf8(err.substr(missing.size())) +
                              SJ("' がデータベースにありません: ") + fullPath() + " (" + AnsiString::FromUtf8(err) +
                              ")");
    return EDatabaseError(AnsiString::FromUtf8(err));
}

} // namespace

TQuery::TQuery(TComponent* owner) : TComponent(owner) {}
TQuery::~TQuery() = default;

void TQuery::SetDatabasePath(const std::string& p) { dbPath() = p; }
const std::string& TQuery::DatabasePath() { return dbPath(); }
void TQuery::CheckDatabase() { openDatabase(); }

void TQuery::setSQL(const AnsiString& sql, const std::vector<AnsiString>& params) {
    sql_ = sql;
    params_ = params;
}

void TQuery::Run(const AnsiString& sql, const std::vector<AnsiString>& params) {
    Close();
    setSQL(sql, params);
    Open();
}

void TQuery::Open() {
    if (active_) return;
    sqlite3* db = openDatabase();
    sqlite3_stmt* st = nullptr;
    std::string sql = sql_.ToUtf8();
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) throw prepareError(db);
    // The UTF-8 copies stay alive until the statement is finalized, which SQLITE_STATIC requires
    // because the engine does not copy them; parameter i binds to index i + 1.
    std::vector<std::string> utf8(params_.size());
    for (size_t i = 0; i < params_.size(); ++i) {
        utf8[i] = params_[i].ToUtf8();
        sqlite3_bind_text(st, static_cast<int>(i + 1), utf8[i].c_str(), static_cast<int>(utf8[i].size()),
                          SQLITE_STATIC);
    }
    columns_.clear();
    rows_.clear();
    int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) columns_.push_back(AnsiString(sqlite3_column_name(st, i)));
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<AnsiString> row(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            // By its stored length: a NUL byte inside a text is part of it.
            const unsigned char* t = sqlite3_column_text(st, i);
            const int bytes = sqlite3_column_bytes(st, i);
            // A NULL column gives a null pointer and stays an empty text.
            if (t)
                row[static_cast<size_t>(i)] = AnsiString::FromUtf8(
                    std::string_view(reinterpret_cast<const char*>(t), static_cast<size_t>(bytes)));
        }
        rows_.push_back(std::move(row));
    }
    // On a step error the partial rows are dropped and the query stays closed.
    if (rc != SQLITE_DONE) {
        AnsiString msg = AnsiString::FromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
        rows_.clear();
        throw EDatabaseError(msg);
    }
    sqlite3_finalize(st);
    active_ = true;
    // The cursor starts on row 0 with bof set; an empty result leaves pos_ at -1 with both bof and
    // eof set.
    pos_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    rowChanged();
}

void TQuery::OpenLike(const TQuery& other) {
    Close();
    setSQL(other.sql_, other.params_);
    // A source that is not open is run afresh; an open one has its rows copied without touching
    // the database.
    if (!other.active_) return Open();
    columns_ = other.columns_;
    rows_ = other.rows_;
    active_ = true;
    pos_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    rowChanged();
}

void TQuery::Close() {
    if (!active_) return;
    active_ = false;
    rows_.clear();
    pos_ = -1;
    bof_ = eof_ = true;
    rowChanged();
}

void TQuery::First() {
    bof_ = true;
    eof_ = rows_.empty();
    // No notification when the cursor is already on row 0 or there are no rows.
    if (rows_.empty() || pos_ == 0) return;
    pos_ = 0;
    rowChanged();
}

void TQuery::Next() {
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return;
    }
    // At the last row eof is set but the cursor stays: with 3 rows at pos 2, Next leaves pos at 2.
    if (pos_ + 1 >= RecordCount()) {
        eof_ = true;
        return;
    }
    ++pos_;
    bof_ = eof_ = false;
    rowChanged();
}

void TQuery::Prior() {
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return;
    }
    if (pos_ <= 0) {
        bof_ = true;
        return;
    }
    --pos_;
    bof_ = eof_ = false;
    rowChanged();
}

int TQuery::MoveBy(int n) {
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return 0;
    }
    // With 5 rows at pos 1: n = -3 clamps to 0, sets bof and returns -1; n = 10 clamps to 4, sets
    // eof and returns 3.
    int target = pos_ + n;
    bof_ = eof_ = false;
    if (target < 0) {
        target = 0;
        bof_ = true;
    }
    if (target >= RecordCount()) {
        target = RecordCount() - 1;
        eof_ = true;
    }
    int moved = target - pos_;
    if (moved != 0) {
        pos_ = target;
        rowChanged();
    }
    return moved;
}

int TQuery::columnIndex(const AnsiString& field) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (strcasecmp(columns_[i].c_str(), field.c_str()) == 0) return static_cast<int>(i);
    throw EDatabaseError(AnsiString::FromUtf8("Field '") + field + SJ("' が見つかりません"));
}

bool TQuery::Locate(const AnsiString& field, const AnsiString& value) {
    if (!active_) return false;
    int c = columnIndex(field);
    for (size_t r = 0; r < rows_.size(); ++r) {
        // Exact byte comparison, starting from the first row; a found row clears both bof and eof.
        if (rows_[r][static_cast<size_t>(c)] == value) {
            if (pos_ != static_cast<int>(r)) {
                pos_ = static_cast<int>(r);
                rowChanged();
            }
            bof_ = eof_ = false;
            return true;
        }
    }
    return false;
}

AnsiString TQuery::FieldAsString(const AnsiString& field) const {
    if (!active_) throw EDatabaseError(SJ("クエリが開いていません"));
    int c = columnIndex(field);
    // The field name is checked before the empty case, so a bad name throws even when there are no
    // rows.
    if (pos_ < 0) return AnsiString();
    return rows_[static_cast<size_t>(pos_)][static_cast<size_t>(c)];
}

int TQuery::FieldAsInteger(const AnsiString& field) const {
    AnsiString s = FieldAsString(field);
    // An empty text, including one read from a NULL, reads as 0.
    if (pos_ < 0 || s.IsEmpty()) return 0;
    return s.ToInt();
}

int TQuery::AddRowListener(RowListener l) {
    listeners_.emplace_back(nextListener_, std::move(l));
    // Ids start at 1 and are never reused within a query; an unknown id given to RemoveRowListener
    // is ignored.
    return nextListener_++;
}

void TQuery::RemoveRowListener(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
        if (it->first == id) {
            listeners_.erase(it);
            return;
        }
}

void TQuery::rowChanged() {
    for (auto& l : listeners_) l.second();
}
