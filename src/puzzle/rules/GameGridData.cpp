// Constructors and the deep copy of level cells.
#include "puzzle/rules/GameGridData.h"

#include <cstddef>

// Supplies the code behind the level model: a field-by-field cell copy, a sized constructor that
// allocates one default cell per tile, and a count of cells whose number is shown.
GameGridDataCell GameGridDataCell::Clone() const {
    GameGridDataCell copy;
    copy.TargetValue = TargetValue;
    copy.NumberIsVisible = NumberIsVisible;
    copy.SideShouldBeFilled = SideShouldBeFilled;
    copy.PermanentlyFilled = PermanentlyFilled;
    copy.DisabledCorners = DisabledCorners;
    return copy;
}

GameGridData::GameGridData() = default;

GameGridData::GameGridData(int width, int height) : HasHiddenTiles(false), Width(width), Height(height) {
    // A zero or negative side leaves Cells empty, while Width and Height keep the values given.
    if (width > 0 && height > 0) {
        Cells.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
}

int GameGridData::CountShownNumbers() const {
    int shown = 0;
    for (const GameGridDataCell& cell : Cells) {
        shown += cell.NumberIsVisible ? 1 : 0;
    }
    return shown;
}
