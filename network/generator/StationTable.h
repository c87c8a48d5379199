// The rows of the tables "Station" and "Train" of the sample network,
// generated from the lines of Network.h and the rules of StationTable.cpp.
// Texts are UTF-8; multi-line texts end their lines with CR LF.
#pragma once

#include "TableColumns.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace network {

struct StationRow {
    std::string code; // StationCode of the row, "A09" (not a column)
    std::string rosenJ, rosenE, ekiJ, ekiE;
    uint32_t color = 0;
    int floor = 0;
    std::string rinsetu;
    std::string struct1, struct2;
    std::string home;
    std::string homen1, noriba1, homen2, noriba2;
    std::array<std::string, 4> zikoku;  // ZIKOKU1..ZIKOKU4
    std::array<std::string, 4> pZikoku; // P_ZIKOKU1..P_ZIKOKU4
    std::string end;
    int cyaku1 = 0, hatu1 = 0, cyaku2 = 0, hatu2 = 0;
    std::string renrakuJ, renrakuE;
};

struct TrainRow {
    std::string rosenJ, image, type, sound, zahyo;
};

// Every station row, line A, then H, then N, each in order along its line.
const std::vector<StationRow>& StationRows();
// Every train type row, in the same line order.
std::vector<TrainRow> TrainRows();

// A row's values as texts in the order of kStationColumns / kTrainColumns
// (integers in decimal).
std::array<std::string, kStationColumns.size()> StationFields(const StationRow& r);
std::array<std::string, kTrainColumns.size()> TrainFields(const TrainRow& t);

// Minutes a train needs from leaving one station to leaving the next.
constexpr int kMinutesPerStation = 2;

} // namespace network
