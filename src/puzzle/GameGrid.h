// The live board: tiles, corners and sides in their fixed index order (a stored format: in-level
// saves name sides by index), the solve check with its cache, hints, in-level saves and reset.
#pragma once

#include "puzzle/Corner.h"
#include "puzzle/GameGridData.h"
#include "puzzle/Side.h"
#include "puzzle/Tile.h"

#include <memory>
#include <string>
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
    // Removes every drawn side that is not permanent and clears the undo history.
    void ResetLevel();

  private:
    GameGridData _gridData;
    std::vector<std::unique_ptr<Tile>> _tiles;
    std::vector<std::unique_ptr<Corner>> _corners;
    std::vector<std::unique_ptr<Side>> _sides;
    std::vector<Tile*> _visibleTiles;
    // _tileGOs, _sideGOs, _cornerGOs: the spawned views live with the board creator.
    bool _gameStateWasAltered = true;
    bool _wasSolved = false;
    std::vector<Corner*> _pathCorners; // reused by IsSolved so that evaluation does not allocate
};
