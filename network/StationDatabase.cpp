/*
 * Writes the sample network's Station and Train tables into an SQLite file. WriteStationDatabase
 * creates a uniquely named temporary file beside the target. WriteTables fills it in one
 * transaction through Db, and the file is renamed over the target only once it is complete. On any
 * exception the temporary file is removed and the exception is rethrown. Db holds one prepared
 * statement at a time and numbers the bind parameters itself, so each row's Text and Int calls
 * must come in column order and end with Step.
 */
#include "StationDatabase.h"
#include "StationTable.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace network {

namespace {

// The 29 columns here must match, in count and order, the 29 placeholders of kInsertStation and
// the bind sequence in WriteTables.
const char* kCreateStation =
    "CREATE TABLE Station (ROSEN_J TEXT, ROSEN_E TEXT, EKI_J TEXT, EKI_E TEXT, COLOR INTEGER,"
    " FLOOR INTEGER, RINSETU TEXT, STRUCT1 TEXT, STRUCT2 TEXT, HOME TEXT, HOMEN1 TEXT,"
    " NORIBA1 TEXT, HOMEN2 TEXT, NORIBA2 TEXT, ZIKOKU1 TEXT, ZIKOKU2 TEXT, ZIKOKU3 TEXT,"
    " ZIKOKU4 TEXT, P_ZIKOKU1 TEXT, P_ZIKOKU2 TEXT, P_ZIKOKU3 TEXT, P_ZIKOKU4 TEXT, END TEXT,"
    " CYAKU1 INTEGER, HATU1 INTEGER, CYAKU2 INTEGER, HATU2 INTEGER, RENRAKU_J TEXT,"
    " RENRAKU_E TEXT)";
const char* kInsertStation =
    "INSERT INTO Station VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
const char* kCreateTrain =
    "CREATE TABLE Train (ROSEN_J TEXT, IMAGE TEXT, TYPE TEXT, SOUND TEXT, ZAHYO TEXT)";
const char* kInsertTrain = "INSERT INTO Train VALUES (?,?,?,?,?)";

class Db {
public:
    explicit Db(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            Fail("cannot open " + path);
    }
    // The statement is finalized before the close, because sqlite3_close refuses to close a
    // connection that still has unfinalized statements.
    ~Db() {
        if (stmt_) sqlite3_finalize(stmt_);
        sqlite3_close(db_);
    }
    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
    }
    // Finalizing first lets one Db run several inserts in turn; resetting column_ makes the next
    // bind fill parameter 1.
    void Prepare(const char* sql) {
        if (stmt_) sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail(sql);
        column_ = 0;
    }
    Db& Text(const std::string& v) {
        // The pre-increment gives SQLite the 1-based parameter index it expects; SQLITE_TRANSIENT
        // makes SQLite copy the text, so a temporary string may be passed.
        Check(sqlite3_bind_text(stmt_, ++column_, v.data(), int(v.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Db& Int(long long v) {
        Check(sqlite3_bind_int64(stmt_, ++column_, v));
        return *this;
    }
    // An insert yields no rows, so anything but SQLITE_DONE counts as failure; the reset and
    // cleared bindings let the same statement take the next row from column 1.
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
    [[noreturn]] void Fail(const std::string& what) {
        throw std::runtime_error(what + ": " + sqlite3_errmsg(db_));
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    int column_ = 0;
};

void WriteTables(const std::string& path) {
    Db db(path);
    // One transaction for both tables; if an exception leaves it open, nothing is committed and
    // the caller deletes the file.
    db.Exec("BEGIN");
    db.Exec(kCreateStation);
    db.Prepare(kInsertStation);
    for (const auto& r : StationRows()) {
        db.Text(r.rosenJ).Text(r.rosenE).Text(r.ekiJ).Text(r.ekiE).Int(r.color).Int(r.floor);
        db.Text(r.rinsetu).Text(r.struct1).Text(r.struct2).Text(r.home);
        db.Text(r.homen1).Text(r.noriba1).Text(r.homen2).Text(r.noriba2);
        // The four stop timetables, then the four passing timetables, fill columns 15 to 22.
        for (const auto& z : r.zikoku) db.Text(z);
        for (const auto& p : r.pZikoku) db.Text(p);
        db.Text(r.end).Int(r.cyaku1).Int(r.hatu1).Int(r.cyaku2).Int(r.hatu2);
        db.Text(r.renrakuJ).Text(r.renrakuE);
        db.Step();
    }
    db.Exec(kCreateTrain);
    db.Prepare(kInsertTrain);
    for (const auto& t : TrainRows()) {
        db.Text(t.rosenJ).Text(t.image).Text(t.type).Text(t.sound).Text(t.zahyo);
        db.Step();
    }
    db.Exec("COMMIT");
}

} // namespace

void WriteStationDatabase(const std::string& dbPath) {
    namespace fs = std::filesystem;
    fs::path target(dbPath);
    // The temporary file sits in the target's own directory, so the rename stays on one filesystem
    // and replaces the target in one step.
    fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (dir / (target.filename().string() + ".XXXXXX")).string();
    // mkstemp rewrites the XXXXXX in place and creates the file with mode 0600.
    int fd = mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("cannot create a temporary file beside " + dbPath);
    // umask can only be read by setting it, so it is restored at once; fchmod then gives the mode
    // an ordinary create would, e.g. umask 022 gives 0644.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    // Only the name is kept; SQLite reopens the empty file by path and treats it as a new
    // database.
    close(fd);
    try {
        WriteTables(pattern);
        fs::rename(pattern, target);
    } catch (...) {
        std::error_code ec;
        // The error_code overload keeps the cleanup from throwing over the original exception,
        // which throw; passes on.
        fs::remove(pattern, ec);
        throw;
    }
}

} // namespace network
