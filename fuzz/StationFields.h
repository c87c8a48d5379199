// A sample station row as the texts of its columns, in the table's column
// order (that of fixture::StationColumns), and the fuzz input that carries
// them: a first byte that picks the row to load, then field texts separated
// by kFieldSeparator; text k replaces column k % 29 of the k / 29-th row from
// the picked one (wrapping at the last row).
#pragma once

#include "StationTable.h"

#include <string>
#include <vector>

namespace fuzz {

inline constexpr char kFieldSeparator = '\x1E';

inline std::vector<std::string> FieldsOf(const network::StationRow& r) {
    auto n = [](long long v) { return std::to_string(v); };
    return {r.rosenJ,     r.rosenE,     r.ekiJ,       r.ekiE,       n(r.color),   n(r.floor),
            r.rinsetu,    r.struct1,    r.struct2,    r.home,       r.homen1,     r.noriba1,
            r.homen2,     r.noriba2,    r.zikoku[0],  r.zikoku[1],  r.zikoku[2],  r.zikoku[3],
            r.pZikoku[0], r.pZikoku[1], r.pZikoku[2], r.pZikoku[3], r.end,        n(r.cyaku1),
            n(r.hatu1),   n(r.cyaku2),  n(r.hatu2),   r.renrakuJ,   r.renrakuE};
}

} // namespace fuzz
