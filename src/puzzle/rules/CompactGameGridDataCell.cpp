// Packing and unpacking of stored level cells.
#include "puzzle/rules/CompactGameGridDataCell.h"

#include "engine/base/Log.h"

#include <string>

// Packs each of a cell's three four-flag arrays into one integer and unpacks them again. The
// target number passes through unchanged, and visibility becomes 0 or 1.
CompactGameGridDataCell::CompactGameGridDataCell(const GameGridDataCell& data)
    : T(data.TargetValue), N(data.NumberIsVisible ? 1 : 0),
      S(Convert4BoolArrayToHexInt(data.SideShouldBeFilled)),
      P(Convert4BoolArrayToHexInt(data.PermanentlyFilled)),
      D(Convert4BoolArrayToHexInt(data.DisabledCorners)) {}

GameGridDataCell CompactGameGridDataCell::ConvertToGameGridDataCell() const {
    GameGridDataCell cell;
    cell.TargetValue = T;
    cell.NumberIsVisible = N == 1;
    // A bad packed value leaves that array as the default cell has it.
    if (auto flags = ConvertHexIntTo4BoolArray(S)) {
        cell.SideShouldBeFilled = *flags;
    }
    // Each array is checked by itself: a P of 16 is logged and skipped, while valid S and D values
    // still apply.
    if (auto flags = ConvertHexIntTo4BoolArray(P)) {
        cell.PermanentlyFilled = *flags;
    }
    if (auto flags = ConvertHexIntTo4BoolArray(D)) {
        cell.DisabledCorners = *flags;
    }
    return cell;
}

int CompactGameGridDataCell::Convert4BoolArrayToHexInt(const std::array<bool, 4>& flags) {
    // Flags {true, false, true, false} give 8 + 2 = 10.
    return (flags[0] ? 8 : 0) + (flags[1] ? 4 : 0) + (flags[2] ? 2 : 0) + (flags[3] ? 1 : 0);
}

std::optional<std::array<bool, 4>> CompactGameGridDataCell::ConvertHexIntTo4BoolArray(int val) {
    if (val < 0 || val > 15) {
        engine::Log::Error("Invalid val passed to ConvertHexIntTo4BoolArray found! : " + std::to_string(val));
        return std::nullopt;
    }
    // Tests the bits in packing order, so 10 gives back {true, false, true, false}.
    return std::array<bool, 4>{(val & 8) != 0, (val & 4) != 0, (val & 2) != 0, (val & 1) != 0};
}
