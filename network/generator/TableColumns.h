// The columns of the tables "Station" and "Train", in table order: the one
// list behind the sample network's database, the test fixtures and the fuzz
// targets.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace network {

struct Column {
    std::string_view name;
    bool integer; // INTEGER, otherwise TEXT
};

inline constexpr std::array<Column, 29> kStationColumns = {{
    {"ROSEN_J", false},   {"ROSEN_E", false},   {"EKI_J", false},     {"EKI_E", false},     {"COLOR", true},
    {"FLOOR", true},      {"RINSETU", false},   {"STRUCT1", false},   {"STRUCT2", false},   {"HOME", false},
    {"HOMEN1", false},    {"NORIBA1", false},   {"HOMEN2", false},    {"NORIBA2", false},   {"ZIKOKU1", false},
    {"ZIKOKU2", false},   {"ZIKOKU3", false},   {"ZIKOKU4", false},   {"P_ZIKOKU1", false}, {"P_ZIKOKU2", false},
    {"P_ZIKOKU3", false}, {"P_ZIKOKU4", false}, {"END", false},       {"CYAKU1", true},     {"HATU1", true},
    {"CYAKU2", true},     {"HATU2", true},      {"RENRAKU_J", false}, {"RENRAKU_E", false},
}};

inline constexpr std::array<Column, 5> kTrainColumns = {{
    {"ROSEN_J", false},
    {"IMAGE", false},
    {"TYPE", false},
    {"SOUND", false},
    {"ZAHYO", false},
}};

// "CREATE TABLE Station (ROSEN_J TEXT, ..., COLOR INTEGER, ...)"
inline std::string CreateTableSql(std::string_view table, std::span<const Column> columns) {
    std::string s = "CREATE TABLE " + std::string(table) + " (";
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i) s += ", ";
        s += columns[i].name;
        s += columns[i].integer ? " INTEGER" : " TEXT";
    }
    return s + ")";
}

// "INSERT INTO Station VALUES (?,?,...)": one parameter a column, in table order.
inline std::string InsertSql(std::string_view table, std::span<const Column> columns) {
    std::string s = "INSERT INTO " + std::string(table) + " VALUES (";
    for (size_t i = 0; i < columns.size(); ++i) s += i ? ",?" : "?";
    return s + ")";
}

} // namespace network
