// Board topology construction and the loop generator.
#include "puzzle/rules/GameGridGenerator.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "puzzle/rules/PuzzleShuffle.h"
#include "puzzle/rules/zoGlobal.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

using namespace zoGlobal;

namespace {

// Truncates toward zero like a cast, but maps NaN and negatives to 0 and caps huge values.
int TruncatedCount(float value) {
    // Written as a negation because comparisons with NaN are false: value <= 0 would let NaN
    // through to the cast.
    if (!(value > 0)) {
        return 0;
    }
    // Casting a float beyond the int range is undefined. INT_MAX itself rounds up to 2147483648 as
    // a float, so >= already catches the first value that does not fit.
    if (value >= static_cast<float>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(value);
}

} // namespace

// Corners and sides are created in full before the first tile, because InitTile stores raw
// pointers to them. The three lists own the objects, so they must be kept and cleared together.
void GameGridGenerator::InitWorkingGrid(const GameGridData& gridData, TileList& tiles, CornerList& corners,
                                        SideList& sides) {
    tiles.clear();
    corners.clear();
    sides.clear();
    const int w = gridData.Width;
    const int h = gridData.Height;
    // A refused size leaves the lists empty, since they were cleared first. Zero is accepted here:
    // a 0 x 0 board has one corner, no sides and no tiles.
    if (w < 0 || h < 0 || w > MaxGridSide || h > MaxGridSide) {
        engine::Log::Error("Invalid grid size " + std::to_string(w) + " x " + std::to_string(h));
        return;
    }
    // Neighbouring tiles share corners and sides. A 3 x 2 board has 4 * 3 = 12 corners and 3 * 3 +
    // 2 * 4 = 17 sides.
    const int numCorners = (w + 1) * (h + 1);
    const int numSides = w * (h + 1) + h * (w + 1);
    corners.reserve(numCorners);
    for (int i = 0; i < numCorners; ++i) {
        corners.push_back(std::make_unique<Corner>());
    }
    sides.reserve(numSides);
    for (int i = 0; i < numSides; ++i) {
        sides.push_back(std::make_unique<Side>());
    }
    tiles.reserve(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            InitTile(x, y, w, h, tiles, corners, sides);
        }
    }
}

// Must be called in row-major order on lists whose corners and sides are complete: the new tile's
// index is taken from the length of the tile list, and its left and upper neighbours are looked up
// from that.
void GameGridGenerator::InitTile(int x, int y, int width, int height, TileList& tiles, CornerList& corners,
                                 SideList& sides) {
    tiles.push_back(std::make_unique<Tile>());
    Tile* tile = tiles.back().get();

    const int w = width;
    // The side list holds the horizontal sides first, w per row in h + 1 rows, then the vertical
    // ones, w + 1 per row. On a 3 x 2 board tile (1, 1) has up 4, down 7, left 9 + 4 + 1 = 14 and
    // right 15.
    const int up = x + y * w;
    const int left = w * (height + 1) + y * (w + 1) + x;
    tile->Sides[Up] = sides[up].get();
    tile->Sides[Down] = sides[up + w].get();
    tile->Sides[Left] = sides[left].get();
    tile->Sides[Right] = sides[left + 1].get();
    // Corners lie in rows of w + 1. For tile (1, 1) on a 3 x 2 board the top pair is 5 and 6, the
    // bottom pair 9 and 10.
    const int topLeft = x + y * (w + 1);
    const int bottomLeft = x + (y + 1) * (w + 1);
    tile->Corners[TL] = corners[topLeft].get();
    tile->Corners[TR] = corners[topLeft + 1].get();
    tile->Corners[BL] = corners[bottomLeft].get();
    tile->Corners[BR] = corners[bottomLeft + 1].get();

    // This order fixes each corner's registration order, which the solve walk depends on.
    Corner* const* c = tile->Corners.data();
    // A side between two tiles gets SetEnds from both of them, with the same corners in the same
    // order: this tile's Down ends are the Up ends of the tile below.
    tile->Sides[Up]->SetEnds(c[TL], c[TR]);
    tile->Sides[Down]->SetEnds(c[BL], c[BR]);
    tile->Sides[Left]->SetEnds(c[TL], c[BL]);
    tile->Sides[Right]->SetEnds(c[TR], c[BR]);

    // Links are set in both directions along the tile's four edges. An edge shared with a
    // neighbour is linked twice with equal values, and directions that leave the board are not
    // assigned.
    c[TL]->AdjacentCorners[Right] = c[TR];
    c[TR]->AdjacentCorners[Left] = c[TL];
    c[BL]->AdjacentCorners[Right] = c[BR];
    c[BR]->AdjacentCorners[Left] = c[BL];
    c[BL]->AdjacentCorners[Up] = c[TL];
    c[TL]->AdjacentCorners[Down] = c[BL];
    c[BR]->AdjacentCorners[Up] = c[TR];
    c[TR]->AdjacentCorners[Down] = c[BR];

    const size_t index = tiles.size() - 1;
    // Looking back to the left and up is enough: those tiles already exist, and the link is
    // written on both ends, so right and down links appear when the later tile is built.
    if (x > 0) {
        Tile* leftTile = tiles[index - 1].get();
        tile->AdjacentTiles[Left] = leftTile;
        leftTile->AdjacentTiles[Right] = tile;
    }
    if (y > 0) {
        Tile* upperTile = tiles[index - w].get();
        tile->AdjacentTiles[Up] = upperTile;
        upperTile->AdjacentTiles[Down] = tile;
    }
    // Rows count downwards from the top, so y is negated: tile (2, 1) is placed at (2, -1, 0).
    tile->SetPosition(engine::Vector3(static_cast<float>(x), static_cast<float>(-y), 0));
}

// The steps depend on each other: the loops must be grown before numbers and permanent sides are
// chosen, since both choices read the filled sides, and the cells are copied last. Reordering the
// random steps would also change the level a seed gives.
GameGridData GameGridGenerator::Generate(int width, int height, float generateDepth, float visiblePercentage,
                                         float permanentSidesPercentage, bool hasHiddenTiles, int numPaths,
                                         float timeLimit) {
    if (width < 1 || height < 1 || width > MaxGridSide || height > MaxGridSide) {
        engine::Log::Error("Cannot generate a level of " + std::to_string(width) + " x " +
                           std::to_string(height) + " tiles");
        return GameGridData();
    }
    GameGridData level(width, height);
    InitWorkingGrid(level, _tiles, _corners, _sides);
    std::vector<int> startingTiles;
    level.NumPathsNeeded = GenerateMultiplePaths(startingTiles, generateDepth, numPaths);
    level.TimeLimit = timeLimit;
    ChooseVisibleNumbers(startingTiles, visiblePercentage);
    ChoosePermanentSides(permanentSidesPercentage);
    ApplyGeneratedDataToGridData(level);
    level.HasHiddenTiles = hasHiddenTiles;
    return level;
}

void GameGridGenerator::ClearAll() {
    _tiles.clear();
    _corners.clear();
    _sides.clear();
    // These are raw pointers into _tiles, so they must not outlive it.
    _visibleTiles.clear();
}

int GameGridGenerator::ChooseByDesirability(const int* high, int numHigh, const int* low, int numLow) {
    if (numHigh > 0) {
        // The high entry is drawn before the chance is tested, even when a low one then replaces
        // it. The order of draws is part of what a seed reproduces.
        int choice = high[engine::Random::Range(0, numHigh)];
        if (numLow > 0 && engine::Random::value() < 0.15f) {
            choice = low[engine::Random::Range(0, numLow)];
        }
        return choice;
    }
    // Needs at least one low entry when there is no high one; GenerateMultiplePaths checks for two
    // empty lists before it calls.
    return low[engine::Random::Range(0, numLow)];
}

int GameGridGenerator::GenerateMultiplePaths(std::vector<int>& startingTiles, float generateDepth,
                                             int numPaths) {
    const int numTiles = static_cast<int>(_tiles.size());
    int numLoops = 0;
    if (numTiles > 0) {
        // A request for zero or fewer paths still tries one. Each loop gets ten random tries for a
        // starting tile and is dropped if none fits, so the result can be lower than numPaths.
        for (int loop = 0; loop < std::max(numPaths, 1); ++loop) {
            for (int attempt = 0; attempt < 10; ++attempt) {
                const int index = engine::Random::Range(0, numTiles);
                if (_tiles[index]->Generate_CanStartHere()) {
                    _tiles[index]->Generate_ExpandInto();
                    startingTiles.push_back(index);
                    ++numLoops;
                    break;
                }
            }
        }
    }

    // The fraction is cut off: a depth of 12.7 gives 12 growth steps. The loops share these steps,
    // and a depth below 1 leaves just the starting tiles.
    const int depth = TruncatedCount(generateDepth);
    for (int step = 0; step < depth; ++step) {
        // Tiles are rated afresh on each step, because the previous expansion has changed the
        // board.
        _highTiles.clear();
        _lowTiles.clear();
        for (int i = 0; i < numTiles; ++i) {
            const Tile::ExpandDesirability desirability = _tiles[i]->Generate_CanExpandOutOf();
            if (desirability == Tile::HIGH_DESIRABILITY) {
                _highTiles.push_back(i);
            } else if (desirability == Tile::LOW_DESIRABIlITY) {
                _lowTiles.push_back(i);
            }
        }
        // Running out of room is a normal end: what has grown so far is kept and the loops already
        // started are still counted.
        if (_highTiles.empty() && _lowTiles.empty()) {
            engine::Log::Info("No Valid tiles to continue expansion - depth: " + std::to_string(step) +
                              " out of " + std::to_string(depth));
            return numLoops;
        }
        const int chosen = ChooseByDesirability(_highTiles.data(), static_cast<int>(_highTiles.size()),
                                                _lowTiles.data(), static_cast<int>(_lowTiles.size()));
        _tiles[chosen]->Generate_ExpandOutwards();
    }
    return numLoops;
}

void GameGridGenerator::ChooseVisibleNumbers(const std::vector<int>& startingTiles, float percentageVisible) {
    _visibleTiles.clear();
    for (int start : startingTiles) {
        const int direction = engine::Random::Range(0, NUM_SIDES);
        // Show the first number outside the region, or the region's own tile where the loop runs
        // along the board's edge.
        Tile* tile = _tiles[start].get();
        // Walks in one random direction from the start until it meets a drawn side or runs off the
        // board, in which case this loop adds no number.
        while (tile) {
            if (tile->Sides[direction]->IsFilled) {
                Tile* beyond = tile->AdjacentTiles[direction];
                MakeTileVisible(beyond ? beyond : tile);
                break;
            }
            tile = tile->AdjacentTiles[direction];
        }
    }

    std::vector<Tile*> candidates;
    // From 1 upwards each tile not yet shown is a candidate; below that a tile also needs an
    // active corner, so numbers are not spent on the rest.
    const bool everyTile = percentageVisible >= 1;
    for (const auto& tile : _tiles) {
        if (!tile->NumberIsVisible && (everyTile || tile->HasActiveCorner())) {
            candidates.push_back(tile.get());
        }
    }
    PuzzleShuffle(candidates);
    const int count = static_cast<int>(candidates.size());
    // The share is taken of the candidates, on top of the numbers shown above: 37 candidates at
    // 0.5 give 18.5, cut to 18. The cap matters for percentages above 1.
    const int k = std::min(TruncatedCount(static_cast<float>(count) * percentageVisible), count);
    for (int i = 0; i < k; ++i) {
        MakeTileVisible(candidates[i]);
    }
}

void GameGridGenerator::MakeTileVisible(Tile* tile) {
    tile->NumberIsVisible = true;
    _visibleTiles.push_back(tile);
}

void GameGridGenerator::ChoosePermanentSides(float permanentSidesPercentage) {
    // Zero, negative and NaN shares leave before the shuffle, so they use no random numbers.
    if (!(permanentSidesPercentage > 0)) {
        return;
    }
    std::vector<int> drawn;
    for (int i = 0; i < static_cast<int>(_sides.size()); ++i) {
        if (_sides[i]->IsFilled) {
            drawn.push_back(i);
        }
    }
    const int count = static_cast<int>(drawn.size());
    // With 14 drawn sides and a share of 0.25 the product 3.5 becomes 3. Taking the first k after
    // a shuffle picks k different sides.
    const int k = std::clamp(TruncatedCount(static_cast<float>(count) * permanentSidesPercentage), 0, count);
    PuzzleShuffle(drawn);
    for (int i = 0; i < k; ++i) {
        _sides[drawn[i]]->IsPermanentlyFilled = true;
    }
}

void GameGridGenerator::ApplyGeneratedDataToGridData(GameGridData& gridData) const {
    // Tiles and cells use the same row-major order, so one index serves both; the smaller size
    // guards against lists that differ.
    const size_t n = std::min(gridData.Cells.size(), _tiles.size());
    for (size_t i = 0; i < n; ++i) {
        const Tile& tile = *_tiles[i];
        GameGridDataCell& cell = gridData.Cells[i];
        cell.TargetValue = tile.TargetNumSides;
        for (int s = 0; s < NUM_SIDES; ++s) {
            // The drawn sides of the working board are the solution. A side between two tiles is
            // written into both cells.
            cell.SideShouldBeFilled[s] = tile.Sides[s]->IsFilled;
            cell.PermanentlyFilled[s] = tile.Sides[s]->IsPermanentlyFilled;
        }
        for (int c = 0; c < NUM_CORNERS; ++c) {
            cell.DisabledCorners[c] = tile.Corners[c]->IsDisabled;
        }
        cell.NumberIsVisible = tile.NumberIsVisible;
    }
}
