// The stored level record, the content of every level file: HH, T, W, H, N and the cell list C.
// The to_json/from_json pairs let any nlohmann-based writer (the save stores) handle it directly.
#pragma once

#include "puzzle/rules/CompactGameGridDataCell.h"
#include "puzzle/rules/GameGridData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <vector>

struct CompactGameGridData {
    int HH = 0;   // HasHiddenTiles, 1 for true
    float T = -1; // TimeLimit
    int W = 0;    // Width
    int H = 0;    // Height
    int N = 1;    // NumPathsNeeded
    std::vector<CompactGameGridDataCell> C;

    CompactGameGridData() = default;
    explicit CompactGameGridData(const GameGridData& data);
    GameGridData ConvertToGameGridData() const;

    bool operator==(const CompactGameGridData&) const = default;
};

// Thrown by from_json for a text that is not a level record; the message says what is wrong.
class LevelFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Written with the keys in record order; read in any key order, unknown keys ignored. Reading goes
// through LevelJsonReader: it refuses missing keys, wrong types and sizes outside 0..MaxGridSide
// before any cell is built.
void to_json(nlohmann::json& j, const CompactGameGridDataCell& cell);
void to_json(nlohmann::ordered_json& j, const CompactGameGridDataCell& cell);
void to_json(nlohmann::json& j, const CompactGameGridData& data);
void to_json(nlohmann::ordered_json& j, const CompactGameGridData& data);
void from_json(const nlohmann::json& j, CompactGameGridData& data);
void from_json(const nlohmann::ordered_json& j, CompactGameGridData& data);
