// The board services that need the framework: the in-level save and the reset.
#include "engine/base/Log.h"
#include "framework/zoSaveGameSystemJSON.h"
#include "puzzle/commands/GameGridSave.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/BoardChangeListener.h"
#include "puzzle/rules/GameGrid.h"

#include <string>

// Stores and restores the drawing as side indices, and clears it on reset. Saving walks the sides
// in board order, which makes the lists ascending. Loading maps the indices back, so the board
// must already be built from the same level. ResetLevel also empties the command history and
// leaves hints alone.
void GameGrid::SaveLevelProgress(const std::string& worldName) {
    GameGridSave save;
    for (int i = 0; i < static_cast<int>(_sides.size()); ++i) {
        if (_sides[i]->IsFilled) {
            save.FilledSideIndexes.push_back(i);
        }
        if (_sides[i]->IsHinted) {
            save.HintedSideIndexes.push_back(i);
        }
        if (_sides[i]->IsCrossed) {
            save.CrossedSideIndexes.push_back(i);
        }
    }
    zoSaveGameSystemJSON::SaveGame(save, worldName);
}

// Only sets flags and never clears one, so sides missing from the save keep the state they had.
void GameGrid::LoadLevelProgress(const std::string& worldName) {
    if (!zoSaveGameSystemJSON::DoesSaveGameExist(worldName)) {
        return;
    }
    const std::optional<GameGridSave> save = zoSaveGameSystemJSON::LoadGame<GameGridSave>(worldName);
    if (!save) {
        return;
    }
    const int numSides = static_cast<int>(_sides.size());
    for (int index : save->FilledSideIndexes) {
        // Also catches the -1 that reading puts in place of values beyond int.
        if (index < 0 || index >= numSides) {
            engine::Log::Error("Invalid Save file, filled index higher than num sides");
            return;
        }
        _sides[index]->IsFilled = true;
    }
    for (int index : save->HintedSideIndexes) {
        if (index < 0 || index >= numSides) {
            engine::Log::Error("Invalid Save file, hinted index higher than num sides");
            return;
        }
        _sides[index]->IsHinted = true;
    }
    // Must follow the filled list, because the check below relies on the lines already being in
    // place.
    for (int index : save->CrossedSideIndexes) {
        if (index < 0 || index >= numSides) {
            engine::Log::Error("Invalid Save file, crossed index higher than num sides");
            return;
        }
        Side& side = *_sides[index];
        // A line and a cross never share a side, and permanent sides take no cross.
        if (side.IsFilled) {
            engine::Log::Warning("Invalid Save file, crossed side is drawn: " + std::to_string(index));
            // A conflict drops this one cross, while a bad index ends the load.
            continue;
        }
        side.IsCrossed = true;
    }
}

void GameGrid::ResetLevel() {
    bool removedAny = false;
    for (const auto& side : _sides) {
        if (side->IsFilled && !side->IsPermanentlyFilled) {
            side->IsFilled = false;
            removedAny = true;
        }
        if (side->IsCrossed) {
            side->IsCrossed = false;
            removedAny = true;
        }
    }
    // The drawing changed: a solved answer from before the reset must not be reused.
    if (removedAny) {
        _gameStateWasAltered = true;
    }
    IBoardChangeListener::Report({BoardChange::Kind::Reset, nullptr, removedAny});
    if (GridCommandController* history = GridCommandController::Instance()) {
        // Old commands no longer match the board: undoing a Cmd_FillLine that drew a side would
        // toggle the cleared side and draw it again.
        history->ClearAllCommands();
    }
}
