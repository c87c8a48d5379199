// The fuzz input of the station load: a first byte that picks the sample
// station row to load, then field texts separated by kFieldSeparator; text k
// replaces column k % 29 of the k / 29-th row from the picked one (wrapping
// at the last row). The columns are those of network::kStationColumns, the
// texts of a row those of network::StationFields.
#pragma once

namespace fuzz {

inline constexpr char kFieldSeparator = '\x1E';

} // namespace fuzz
