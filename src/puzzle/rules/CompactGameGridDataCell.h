// The stored form of one level cell: target, visibility and three four-flag sets packed into 0..15.
// Its field names are the keys of the level file text.
#pragma once

#include "puzzle/rules/GameGridData.h"

#include <array>
#include <optional>

struct CompactGameGridDataCell {
    int T = 0; // TargetValue
    int N = 0; // NumberIsVisible, 1 for true
    int S = 0; // SideShouldBeFilled packed
    int P = 0; // PermanentlyFilled packed
    int D = 0; // DisabledCorners packed

    CompactGameGridDataCell() = default;
    explicit CompactGameGridDataCell(const GameGridDataCell& data);
    GameGridDataCell ConvertToGameGridDataCell() const;

    // The first flag is the most significant bit: {Up, Down, Left, Right} -> 8, 4, 2, 1.
    static int Convert4BoolArrayToHexInt(const std::array<bool, 4>& flags);
    // Inverse of the packing; logs and yields nothing for a value outside 0..15.
    static std::optional<std::array<bool, 4>> ConvertHexIntTo4BoolArray(int val);

    bool operator==(const CompactGameGridDataCell&) const = default;
};
