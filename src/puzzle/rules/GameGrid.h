// The live board: tiles, corners and sides in their fixed index order (a stored format: in-level
// saves name sides by index), the solve check with its cache, hints, in-level saves and reset.
#pragma once

#include "puzzle/rules/Corner.h"
#include "puzzle/rules/GameGridData.h"
#include "puzzle/rules/Side.h"
#include "puzzle/rules/Tile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GameGrid {
  public:
    GameGrid();

    void InitGrid(GameGridData gridData);

    int GetWidth() const { return _gridData.Width; }
    int GetHeight() const { return _gridData.Height; }
    int GetNumPathsNeeded() const { return _gridData.NumPathsNeeded; }
    float GetLevelTimeLimit() const { return _gridData.TimeLimit; }
    int GetNumVisibleTiles() const { return static_cast<int>(_visibleTiles.size()); }
    int GetValueOfVisibleTiles() const;
    const GameGridData& GetGridData() const { return _gridData; }

    // Element lists in index order.
    const std::vector<std::unique_ptr<Tile>>& GetTiles() const { return _tiles; }
    const std::vector<std::unique_ptr<Corner>>& GetCorners() const { return _corners; }
    const std::vector<std::unique_ptr<Side>>& GetSides() const { return _sides; }
    const std::vector<Tile*>& GetVisibleTiles() const { return _visibleTiles; }
    // Index of an element of this board, or -1.
    int GetSideIndex(const Side* side) const;
    int GetCornerIndex(const Corner* corner) const;
    int GetTileIndex(const Tile* tile) const;

    // Invalidates the solve cache: the drawing may have changed.
    void GameStateWasAltered() { _gameStateWasAltered = true; }

    // Every shown number met, every corner at 0 or 2 drawn sides, exactly NumPathsNeeded loops.
    // Answered from the cache until GameStateWasAltered(), except for the level editor.
    bool IsSolved(bool isLevelEditor);
    // Corners on the closed loop through that corner, or -1 after an error.
    int GetNumCornersInPath(int startingCornerIndex);
    // Removes the loop through the list's first corner from the list; false if it does not close.
    bool CanRemoveAValidPath(std::vector<Corner*>& visitedCorners);

    // Marks one solution side as hinted; false when none could be chosen. Reshuffles the shown tiles.
    bool ShowHint();

    // In-level progress, stored under the level name (the parameter carries a level name).
    void SaveLevelProgress(const std::string& worldName);
    void LoadLevelProgress(const std::string& worldName);
    // Removes every drawn side that is not permanent and every cross, and clears the undo history.
    void ResetLevel();

    // Level editor operations (GameGridEditorOps.cpp). The drawn sides are the solution while editing.
    void LE_SetHasHiddenTiles(bool hasHiddenTiles) { _gridData.HasHiddenTiles = hasHiddenTiles; }
    void LE_SetTimeLimit(float timeLimit) { _gridData.TimeLimit = timeLimit; }
    // Draws every solution side.
    void LE_LevelEditorModeInit();
    // Once per frame: drawn sides join the solution, every number becomes its count of drawn sides,
    // and the solve check's list of shown tiles follows the tiles' flags.
    void LE_LevelEditorModeUpdate();
    // Writes the board back into its level (numbers from the drawn sides) and returns it.
    const GameGridData& LE_ConvertToGridData();

  private:
    GameGridData _gridData;
    std::vector<std::unique_ptr<Tile>> _tiles;
    std::vector<std::unique_ptr<Corner>> _corners;
    std::vector<std::unique_ptr<Side>> _sides;
    std::vector<Tile*> _visibleTiles;
    // _tileGOs, _sideGOs, _cornerGOs: the spawned views live with the board creator.
    bool _gameStateWasAltered = true;
    bool _wasSolved = false;

    // The solve check reads the drawing through two byte planes laid over the lattice of corners,
    // refilled from the sides' IsFilled on every evaluation (drawn state is never cached): whether
    // the side to the right of and the side below each corner is drawn. A pad row above and a pad
    // column on the left make every corner's four sides plain offsets, so counting is a few flat,
    // vectorisable loops and a loop walk is one load per step. The layout follows the lattice's
    // index order, which InitWorkingGrid fixes (in-level saves depend on it).
    void SizeSolvePlanes();
    // Rebuilds the shown-tile lists from the tiles' flags, which the editor toggles after the build.
    void RefreshVisibleTiles();
    // Length of the loop through cell, all of whose corners have exactly two drawn sides; clears
    // their _degree entries so that a loop is counted once.
    int WalkLoop(int cell);

    int _planeStride = 0; // corners per plane row: the board's width + 1, plus the pad
    int _planeRows = 0;   // corner rows, without the pad
    std::vector<std::pair<const Tile*, std::uint16_t>> _visibleTileCells; // with their top-left corner
    // Scratch refilled by each evaluation, sized by InitGrid so that IsSolved does not allocate.
    std::vector<std::uint8_t> _drawn;
    std::vector<std::uint8_t> _degree; // drawn sides at each corner
    std::vector<std::int8_t> _turn;    // sum of the offsets to the corners across the drawn sides
};
