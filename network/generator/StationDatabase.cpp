/*
 * Writes the Station and Train tables of the sample network into an SQLite file, taking each table
 * definition, insert statement and row field from StationTable's column lists, so schema and bound
 * values follow one list. InsertRow binds each field according to its column's integer flag.
 * WriteTables puts both tables in one transaction. WriteStationDatabase builds the file beside the
 * target and renames it over the target only after WriteTables succeeds, deleting it on any
 * exception.
 */
#include "StationDatabase.h"
#include "StationTable.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace network {

namespace {

class Db {
public:
    explicit Db(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            Fail("cannot open " + path);
    }
    // Finalizing before closing is needed, since sqlite3_close fails while statements remain.
    ~Db() {
        if (stmt_) sqlite3_finalize(stmt_);
        sqlite3_close(db_);
    }
    void Exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
    }
    void Prepare(const std::string& sql) {
        if (stmt_) sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) Fail(sql);
        column_ = 0;
    }
    Db& Text(const std::string& v) {
        // Parameters are 1-based, hence the pre-increment; SQLITE_TRANSIENT makes SQLite keep its
        // own copy of the text.
        Check(sqlite3_bind_text(stmt_, ++column_, v.data(), int(v.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Db& Int(long long v) {
        Check(sqlite3_bind_int64(stmt_, ++column_, v));
        return *this;
    }
    // After a successful insert, the statement is reset and unbound so the next row binds from
    // parameter 1.
    void Step() {
        if (sqlite3_step(stmt_) != SQLITE_DONE) Fail("insert");
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        column_ = 0;
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) Fail("bind");
    }
    [[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + sqlite3_errmsg(db_)); }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    int column_ = 0;
};

// Binds a row's texts in column order, integers as integers.
void InsertRow(Db& db, std::span<const Column> columns, std::span<const std::string> fields) {
    // fields must hold at least columns.size() entries. Integer columns get the decimal texts that
    // StationFields makes with std::to_string; std::stoll throws on text that is not a number.
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].integer) db.Int(std::stoll(fields[i]));
        else db.Text(fields[i]);
    }
    db.Step();
}

void WriteTables(const std::string& path) {
    Db db(path);
    db.Exec("BEGIN");
    // The CREATE and INSERT texts come from the same kStationColumns list that InsertRow walks.
    db.Exec(CreateTableSql("Station", kStationColumns));
    db.Prepare(InsertSql("Station", kStationColumns));
    for (const auto& r : StationRows()) InsertRow(db, kStationColumns, StationFields(r));
    db.Exec(CreateTableSql("Train", kTrainColumns));
    db.Prepare(InsertSql("Train", kTrainColumns));
    for (const auto& t : TrainRows()) InsertRow(db, kTrainColumns, TrainFields(t));
    db.Exec("COMMIT");
}

} // namespace

void WriteStationDatabase(const std::string& dbPath) {
    namespace fs = std::filesystem;
    fs::path target(dbPath);
    fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (dir / (target.filename().string() + ".XXXXXX")).string();
    // mkstemp fills in the XXXXXX and creates the file with mode 0600.
    int fd = mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("cannot create a temporary file beside " + dbPath);
    // umask is read by setting it and restored at once; fchmod then applies 0666 minus the mask.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    try {
        WriteTables(pattern);
        // The rename happens only after COMMIT, so a reader never sees a half-written file at
        // dbPath.
        fs::rename(pattern, target);
    } catch (...) {
        std::error_code ec;
        // The non-throwing remove keeps the original exception, which is rethrown.
        fs::remove(pattern, ec);
        throw;
    }
}

} // namespace network
