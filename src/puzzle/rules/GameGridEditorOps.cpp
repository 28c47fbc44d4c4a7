// The level editor's operations on the board: the drawing is the solution while a level is edited.
#include "puzzle/rules/Corner.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/Side.h"
#include "puzzle/rules/Tile.h"

#include <algorithm>

void Corner::LE_DisableSides() {
    for (Side* side : Sides) {
        side->IsFilled = false;
        side->IsPermanentlyFilled = false;
    }
}

void GameGrid::LE_LevelEditorModeInit() {
    for (const auto& side : _sides) {
        side->IsFilled = side->ShouldBeFilled;
    }
    GameStateWasAltered();
}

void GameGrid::LE_LevelEditorModeUpdate() {
    // The mark stays when the side is removed again: saving reads the drawn sides, not the marks.
    for (const auto& side : _sides) {
        side->ShouldBeFilled = side->ShouldBeFilled || side->IsFilled;
    }
    for (const auto& tile : _tiles) {
        tile->LE_UpdateTargetNumber();
    }
    RefreshVisibleTiles();
}

const GameGridData& GameGrid::LE_ConvertToGridData() {
    const size_t n = std::min(_tiles.size(), _gridData.Cells.size());
    for (size_t i = 0; i < n; ++i) {
        const Tile& tile = *_tiles[i];
        GameGridDataCell& cell = _gridData.Cells[i];
        cell.NumberIsVisible = tile.NumberIsVisible;
        cell.TargetValue = tile.GetCurrentNumber();
        for (size_t s = 0; s < 4; ++s) {
            cell.SideShouldBeFilled[s] = tile.Sides[s]->IsFilled;
            cell.PermanentlyFilled[s] = tile.Sides[s]->IsPermanentlyFilled;
        }
        for (size_t c = 0; c < 4; ++c) {
            cell.DisabledCorners[c] = tile.Corners[c]->IsDisabled;
        }
    }
    return _gridData;
}
