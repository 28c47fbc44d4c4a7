// Board construction, the solve check and hints. Saves and reset, which need the framework, are in
// GameGridProgress.cpp.
#include "puzzle/GameGrid.h"

#include "engine/base/Log.h"
#include "puzzle/GameGridGenerator.h"
#include "puzzle/PuzzleShuffle.h"

#include <algorithm>
#include <string>

// Builds the board from level data, decides whether the drawing solves it and picks hints.
// InitGrid fills the owning lists, and _visibleTiles and _pathCorners then hold plain pointers
// into them, so they live only as long as those lists. IsSolved checks numbers first, then corner
// degrees, then loops, and the loop walks rely on the degree check having passed. Its answer stays
// cached until GameStateWasAltered, so code that changes a side has to call that.
GameGrid::GameGrid() = default;

// The data is moved into _gridData before the generator runs, because the generator reads the
// member and the emptied parameter must not be used again.
void GameGrid::InitGrid(GameGridData gridData) {
    _gridData = std::move(gridData);
    GameGridGenerator::InitWorkingGrid(_gridData, _tiles, _corners, _sides);
    _visibleTiles.clear();
    if (_tiles.size() != _gridData.Cells.size()) {
        engine::Log::Error("Invalid grid created - should never happen");
    }
    // After a size mismatch only the indices present in both lists are filled, so neither list is
    // read past its end.
    const size_t n = std::min(_tiles.size(), _gridData.Cells.size());
    for (size_t i = 0; i < n; ++i) {
        Tile* tile = _tiles[i].get();
        tile->SetValues(_gridData.Cells[i]);
        tile->NumberOnlyVisibleWithAdjacentSides = _gridData.HasHiddenTiles;
        if (_gridData.Cells[i].NumberIsVisible) {
            _visibleTiles.push_back(tile);
        }
    }
    _pathCorners.clear();
    // Matches the size IsSolved later resizes to, so that call does not reallocate.
    _pathCorners.reserve(_corners.size() + 1);
}

int GameGrid::GetValueOfVisibleTiles() const {
    int total = 0;
    for (const Tile* tile : _visibleTiles) {
        total += tile->GetTargetNumber();
    }
    return total;
}

namespace {
// Linear search by address, not by value: an equal element of another board gives -1.
template <class T> int IndexIn(const std::vector<std::unique_ptr<T>>& list, const T* element) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == element) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
} // namespace

int GameGrid::GetSideIndex(const Side* side) const {
    return IndexIn(_sides, side);
}
int GameGrid::GetCornerIndex(const Corner* corner) const {
    return IndexIn(_corners, corner);
}
int GameGrid::GetTileIndex(const Tile* tile) const {
    return IndexIn(_tiles, tile);
}

// Tests run from cheap to costly, and the first failure ends the check.
bool GameGrid::IsSolved(bool isLevelEditor) {
    if (!_gameStateWasAltered && !isLevelEditor) {
        return _wasSolved;
    }
    _gameStateWasAltered = false;
    // Cleared up front so that every early return below leaves false in the cache; only the two
    // success exits set it.
    _wasSolved = false;

    if (isLevelEditor) {
        const bool anyVisible = std::any_of(
            _tiles.begin(), _tiles.end(), [](const std::unique_ptr<Tile>& t) { return t->NumberIsVisible; });
        if (!anyVisible) {
            engine::Log::Error("No Visible Tiles required to solve puzzle");
            return false;
        }
    }
    for (const Tile* tile : _visibleTiles) {
        if (!tile->HasTargetNumSides()) {
            return false;
        }
    }

    // Branch-free scan: the path corners are written unconditionally and counted, and a corner
    // with 1, 3 or 4 drawn sides only marks the drawing invalid.
    const int numCorners = static_cast<int>(_corners.size());
    _pathCorners.resize(static_cast<size_t>(numCorners) + 1);
    int numPathCorners = 0;
    int startingCorner = -1;
    bool invalidCorner = false;
    for (int i = 0; i < numCorners; ++i) {
        Corner* corner = _corners[i].get();
        const int filled = corner->GetNumFilledSides();
        const bool onPath = filled == 2;
        invalidCorner |= (filled != 0) & !onPath;
        // An entry that is not counted is overwritten by the next corner. With drawn counts 2, 0,
        // 2 the second slot first takes the middle corner, then the third, and the count ends at
        // 2.
        _pathCorners[numPathCorners] = corner;
        numPathCorners += onPath;
        startingCorner = onPath ? i : startingCorner;
    }
    if (invalidCorner) {
        return false;
    }
    if (numPathCorners == 0) {
        engine::Log::Error("All Tiles valid without any path - should not be possible");
        return false;
    }

    const int pathsNeeded = _gridData.NumPathsNeeded;
    if (pathsNeeded == 1) {
        // One loop must use up every path corner. Two separate squares give 8 path corners, but
        // the walk from one returns 4, so the drawing is refused.
        if (GetNumCornersInPath(startingCorner) == numPathCorners) {
            _wasSolved = true;
            return true;
        }
        engine::Log::Info("InvalidPath or multiple paths");
        return false;
    }

    // Cuts off the slots behind the counted corners, which would otherwise be taken for corners
    // still to visit.
    _pathCorners.resize(numPathCorners);
    int numLoops = 0;
    while (!_pathCorners.empty()) {
        // Each success removes at least the front corner, so the loop ends. Squares sharing no
        // corner shrink the list from 8 to 4 to 0 and count as 2 loops.
        if (!CanRemoveAValidPath(_pathCorners)) {
            return false;
        }
        ++numLoops;
    }
    if (numLoops == pathsNeeded) {
        _wasSolved = true;
        return true;
    }
    if (isLevelEditor) {
        engine::Log::Info("Should have " + std::to_string(pathsNeeded) + " Paths, it has " +
                          std::to_string(numLoops));
    }
    return false;
}

// Walks from side to side until it is back at the start, counting one step per side; a single
// square gives 4.
int GameGrid::GetNumCornersInPath(int startingCornerIndex) {
    const int numCorners = static_cast<int>(_corners.size());
    if (startingCornerIndex >= 0 && startingCornerIndex < numCorners) {
        Corner* start = _corners[startingCornerIndex].get();
        Corner* corner = start;
        Side* side = start->GetOneOfTwoFilledSides();
        int steps = 0;
        while (side) {
            corner = side->GetOtherEnd(corner);
            if (!corner) {
                break;
            }
            side = corner->GetOtherFilledSide(side);
            ++steps;
            // The step limit ends a walk that has run into a loop not containing the start.
            if (corner == start || steps >= numCorners) {
                break;
            }
        }
        // Without a first side the corner still equals start, so steps must be above 0 as well.
        if (corner == start && steps > 0) {
            return steps;
        }
    }
    engine::Log::Error("Called GetNumCornersInPath on invalid path");
    return -1;
}

// Same walk as GetNumCornersInPath, but it erases each corner as it is reached. The start goes in
// the first round, so coming back to it ends the walk. On failure the corners already erased stay
// out of the list.
bool GameGrid::CanRemoveAValidPath(std::vector<Corner*>& visitedCorners) {
    const int numCorners = static_cast<int>(_corners.size());
    if (!visitedCorners.empty()) {
        Corner* start = visitedCorners.front();
        Corner* corner = start;
        Side* side = start->GetOneOfTwoFilledSides();
        int steps = 0;
        while (true) {
            auto it = std::find(visitedCorners.begin(), visitedCorners.end(), corner);
            if (it != visitedCorners.end()) {
                visitedCorners.erase(it);
            }
            // Clearing corner makes the test after the loop fail; otherwise a start without a side
            // would pass as a closed loop.
            if (!side) {
                corner = nullptr;
                break;
            }
            corner = side->GetOtherEnd(corner);
            if (!corner) {
                break;
            }
            side = corner->GetOtherFilledSide(side);
            ++steps;
            if (corner == start || !side || steps >= numCorners) {
                break;
            }
        }
        if (corner == start) {
            return true;
        }
    }
    engine::Log::Error("Called CanRemoveAValidPath on invalid path");
    return false;
}

bool GameGrid::ShowHint() {
    // Shuffles the member itself, so _visibleTiles is no longer in index order afterwards.
    PuzzleShuffle(_visibleTiles);
    auto firstHinted = [](auto&& tiles, auto&& qualifies) {
        for (auto&& t : tiles) {
            // Accepts both list types, the plain pointers and the unique_ptr elements.
            Tile* tile = &*t;
            if (tile->TargetNumSides > 0 && qualifies(*tile) && tile->ShowHint()) {
                return true;
            }
        }
        return false;
    };
    auto noDrawnSide = [](const Tile& t) { return t.GetCurrentNumber() == 0; };
    auto lacksSides = [](const Tile& t) { return t.GetCurrentNumber() < t.TargetNumSides; };
    auto wrongSide = [](const Tile& t) { return t.HasIncorrectSides(); };

    // Short-circuiting sets the priority: a shown 3 with no side drawn is tried before a shown 3
    // with two. Tiles outside the shown list get a turn only when no shown tile could give a hint.
    return firstHinted(_visibleTiles, noDrawnSide) || firstHinted(_visibleTiles, lacksSides) ||
           firstHinted(_visibleTiles, wrongSide) || firstHinted(_tiles, noDrawnSide) ||
           firstHinted(_tiles, wrongSide);
}
