// Board construction, the solve check and hints. Saves and reset, which need the framework, are in
// GameGridSaveAndReset.cpp.
#include "puzzle/rules/GameGrid.h"

#include "engine/base/Log.h"
#include "puzzle/rules/GameGridGenerator.h"
#include "puzzle/rules/PuzzleShuffle.h"

#include <algorithm>
#include <string>

GameGrid::GameGrid() = default;

void GameGrid::InitGrid(GameGridData gridData) {
    _gridData = std::move(gridData);
    GameGridGenerator::InitWorkingGrid(_gridData, _tiles, _corners, _sides);
    SizeSolvePlanes();
    if (_tiles.size() != _gridData.Cells.size()) {
        engine::Log::Error("Invalid grid created - should never happen");
    }
    const size_t n = std::min(_tiles.size(), _gridData.Cells.size());
    for (size_t i = 0; i < n; ++i) {
        Tile* tile = _tiles[i].get();
        tile->SetValues(_gridData.Cells[i]);
        tile->NumberOnlyVisibleWithAdjacentSides = _gridData.HasHiddenTiles;
    }
    RefreshVisibleTiles();
}

void GameGrid::RefreshVisibleTiles() {
    _visibleTiles.clear();
    _visibleTileCells.clear();
    const size_t n = std::min(_tiles.size(), _gridData.Cells.size());
    for (size_t i = 0; i < n; ++i) {
        Tile* tile = _tiles[i].get();
        if (tile->NumberIsVisible) {
            _visibleTiles.push_back(tile);
            const int x = static_cast<int>(i) % _gridData.Width;
            const int y = static_cast<int>(i) / _gridData.Width;
            _visibleTileCells.emplace_back(tile, static_cast<std::uint16_t>((y + 1) * _planeStride + x + 1));
        }
    }
}

namespace {
// Every cell of the largest board's planes has a 16-bit number, and a turn (at most one step across
// plus one row down or up) fits a signed byte.
static_assert((MaxGridSide + 2) * (MaxGridSide + 2) <= UINT16_MAX);
static_assert(MaxGridSide + 3 <= INT8_MAX);
} // namespace

void GameGrid::SizeSolvePlanes() {
    const int w = _gridData.Width;
    const int h = _gridData.Height;
    // InitWorkingGrid builds all three lists or, for a refused size, none; without tiles no side is
    // registered at any corner, so there is nothing to count and the planes stay empty.
    const bool tiled = w > 0 && h > 0 && !_tiles.empty();
    const int stride = tiled ? w + 2 : 0;
    const size_t planeSize = tiled ? static_cast<size_t>(h + 2) * static_cast<size_t>(stride) : 0;
    _planeStride = stride;
    _planeRows = tiled ? h + 1 : 0;
    _drawn.assign(2 * planeSize, 0);
    _degree.assign(planeSize, 0);
    _turn.assign(planeSize, 0);
    _visibleTileCells.clear();
}

int GameGrid::GetValueOfVisibleTiles() const {
    int total = 0;
    for (const Tile* tile : _visibleTiles) {
        total += tile->GetTargetNumber();
    }
    return total;
}

namespace {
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

bool GameGrid::IsSolved(bool isLevelEditor) {
    if (!_gameStateWasAltered && !isLevelEditor) {
        return _wasSolved;
    }
    _gameStateWasAltered = false;
    _wasSolved = false;

    if (isLevelEditor) {
        // The editor shows and hides numbers after the build.
        RefreshVisibleTiles();
        const bool anyVisible = std::any_of(
            _tiles.begin(), _tiles.end(), [](const std::unique_ptr<Tile>& t) { return t->NumberIsVisible; });
        if (!anyVisible) {
            engine::Log::Error("No Visible Tiles required to solve puzzle");
            return false;
        }
    }
    // Locals: stores through the byte planes may alias the members, which would be reloaded.
    const size_t planeSize = _degree.size();
    const int stride = _planeStride;
    std::uint8_t* const drawn = _drawn.data();
    const std::uint8_t* const right = drawn;
    const std::uint8_t* const down = drawn + planeSize;
    std::uint8_t* const degree = _degree.data();
    std::int8_t* const turn = _turn.data();
    if (stride > 0) {
        // Sides in index order: the horizontal ones row by row, then the vertical ones row by row.
        const std::unique_ptr<Side>* side = _sides.data();
        const int width = _gridData.Width;
        for (int row = 1; row <= _planeRows; ++row) {
            std::uint8_t* const cells = drawn + row * stride + 1;
            for (int x = 0; x < width; ++x) {
                cells[x] = (side++)->get()->IsFilled;
            }
        }
        for (int row = 1; row < _planeRows; ++row) {
            std::uint8_t* const cells = drawn + planeSize + row * stride + 1;
            for (int x = 0; x <= width; ++x) {
                cells[x] = (side++)->get()->IsFilled;
            }
        }
    }

    for (const auto& [tile, cell] : _visibleTileCells) {
        const int current = right[cell] + right[cell + stride] + down[cell] + down[cell + 1];
        if (current != tile->TargetNumSides) {
            return false;
        }
    }

    // Branch-free count over every corner: one with 1, 3 or 4 drawn sides only marks the drawing
    // invalid.
    const int firstCell = stride;
    const int endCell = stride * (_planeRows + 1);
    unsigned invalidCorner = 0;
    int numPathCorners = 0;
    for (int p = firstCell; p < endCell; ++p) {
        const int above = p - stride;
        const int filled = right[p] + right[p - 1] + down[p] + down[above];
        degree[p] = static_cast<std::uint8_t>(filled);
        turn[p] = static_cast<std::int8_t>(right[p] - right[p - 1] + stride * (down[p] - down[above]));
        invalidCorner |= static_cast<unsigned>(filled) & 5u;
        numPathCorners += filled == 2;
    }
    if (invalidCorner != 0) {
        return false;
    }
    if (numPathCorners == 0) {
        engine::Log::Error("All Tiles valid without any path - should not be possible");
        return false;
    }

    // Every corner is now at 0 or 2 drawn sides, so the drawing is a set of separate closed loops.
    const int pathsNeeded = _gridData.NumPathsNeeded;
    if (pathsNeeded == 1) {
        const int startingCell =
            static_cast<int>(std::find(degree + firstCell, degree + endCell, 2) - degree);
        if (WalkLoop(startingCell) == numPathCorners) {
            _wasSolved = true;
            return true;
        }
        engine::Log::Info("InvalidPath or multiple paths");
        return false;
    }

    int numLoops = 0;
    for (int p = firstCell; p < endCell; ++p) {
        if (degree[p] == 2) {
            WalkLoop(p);
            ++numLoops;
        }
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

int GameGrid::WalkLoop(int cell) {
    const int stride = _planeStride;
    const std::uint8_t* const right = _drawn.data();
    const std::uint8_t* const down = right + _degree.size();
    std::uint8_t* const degree = _degree.data();
    const std::int8_t* const turn = _turn.data();
    // At a corner with two drawn sides the corner after it is the sum of both neighbours less the
    // one the walk came from.
    auto next = [turn](int corner, int from) { return 2 * corner + turn[corner] - from; };

    // Two fronts leave in opposite directions. The lattice is bipartite, so every loop has an even
    // length and the fronts meet at its far corner.
    const int one = right[cell]       ? cell + 1
                    : right[cell - 1] ? cell - 1
                    : down[cell]      ? cell + stride
                                      : cell - stride;
    int fromA = cell, a = one;
    int fromB = cell, b = next(cell, one);
    degree[cell] = degree[a] = degree[b] = 0;
    const int limit = static_cast<int>(_corners.size());
    int steps = 2;
    while (a != b && steps < limit) {
        const int nextA = next(a, fromA);
        const int nextB = next(b, fromB);
        fromA = a;
        fromB = b;
        a = nextA;
        b = nextB;
        degree[a] = 0;
        degree[b] = 0;
        steps += 2;
    }
    return steps;
}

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
            if (corner == start || steps >= numCorners) {
                break;
            }
        }
        if (corner == start && steps > 0) {
            return steps;
        }
    }
    engine::Log::Error("Called GetNumCornersInPath on invalid path");
    return -1;
}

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
    PuzzleShuffle(_visibleTiles);
    auto firstHinted = [](auto&& tiles, auto&& qualifies) {
        for (auto&& t : tiles) {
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

    return firstHinted(_visibleTiles, noDrawnSide) || firstHinted(_visibleTiles, lacksSides) ||
           firstHinted(_visibleTiles, wrongSide) || firstHinted(_tiles, noDrawnSide) ||
           firstHinted(_tiles, wrongSide);
}
