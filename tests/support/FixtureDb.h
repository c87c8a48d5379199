// Small databases for tests: the tables "Station" and "Train" with the
// columns of the program's tables, in a fresh temporary folder, filled with
// the rows a test gives. Texts are UTF-8 (as stored); a field a row leaves
// out is an empty text, or 0 in an integer column.
//
//   FixtureDb db;
//   db.Station({{"ROSEN_J", "A線"}, {"EKI_J", "駅1"}, {"ZIKOKU1", Lines({"HB:Harbor", "", "06:,HB00"})}});
//   db.Train({{"ROSEN_J", "A線"}, {"IMAGE", "T1"}});
//   db.Use(); // every query now reads this database
#pragma once

#include "Query.h"
#include "TableColumns.h"

#include <QTemporaryDir>
#include <sqlite3.h>

#include <initializer_list>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

namespace fixture {

using Row = std::map<std::string, std::string>;

// A memo text: the lines joined with CR LF.
inline std::string Lines(std::initializer_list<std::string> lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// A row from texts in table order (network::StationFields, network::TrainFields).
inline Row RowOf(std::span<const network::Column> columns, std::span<const std::string> fields) {
    Row r;
    for (size_t c = 0; c < columns.size() && c < fields.size(); ++c) r[std::string(columns[c].name)] = fields[c];
    return r;
}

class FixtureDb {
public:
    // withTrainTable = false leaves the table "Train" out.
    explicit FixtureDb(bool withTrainTable = true) {
        if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
        path_ = (dir_.path() + "/Velkaro.db").toStdString();
        if (sqlite3_open(path_.c_str(), &db_) != SQLITE_OK) Fail("open");
        Exec(network::CreateTableSql("Station", network::kStationColumns));
        if (withTrainTable) Exec(network::CreateTableSql("Train", network::kTrainColumns));
    }
    ~FixtureDb() { sqlite3_close(db_); }
    FixtureDb(const FixtureDb&) = delete;
    FixtureDb& operator=(const FixtureDb&) = delete;

    const std::string& Path() const { return path_; }
    // The temporary folder (a program folder for tests that need one).
    std::string Dir() const { return dir_.path().toStdString(); }

    FixtureDb& Station(const Row& r) { return Insert("Station", network::kStationColumns, r); }
    FixtureDb& Train(const Row& r) { return Insert("Train", network::kTrainColumns, r); }
    // Runs any statement (to break the tables on purpose).
    void Exec(const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string m = err ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error(sql + ": " + m);
        }
    }
    // Every query of the program reads this database from now on.
    void Use() const { TQuery::SetDatabasePath(path_); }

private:
    FixtureDb& Insert(const char* table, std::span<const network::Column> cols, const Row& r) {
        for (const auto& [k, v] : r) {
            bool known = false;
            for (const auto& c : cols) known = known || k == c.name;
            if (!known) throw std::runtime_error(std::string("no column ") + k + " in " + table);
        }
        const std::string sql = network::InsertSql(table, cols);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) Fail(sql);
        for (size_t i = 0; i < cols.size(); ++i) {
            auto it = r.find(std::string(cols[i].name));
            std::string v = it != r.end() ? it->second : (cols[i].integer ? "0" : "");
            sqlite3_bind_text(st, static_cast<int>(i + 1), v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        }
        int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) Fail(sql);
        return *this;
    }

    [[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + sqlite3_errmsg(db_)); }

    QTemporaryDir dir_;
    std::string path_;
    sqlite3* db_ = nullptr;
};

} // namespace fixture
