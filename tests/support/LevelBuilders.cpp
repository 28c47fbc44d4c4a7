// Level builders for tests (see LevelBuilders.h).
#include "support/LevelBuilders.h"

#include "engine/base/Random.h"
#include "puzzle/rules/GameGridGenerator.h"
#include "puzzle/rules/zoGlobal.h"

namespace testsupport {

// Edits level data, builds boards from it and draws on them, keeping the numbering of tiles,
// corners and sides in one place for the tests. Directions are 0 up, 1 down, 2 left, 3 right, with
// y growing downwards. A level stores a shared side once in each of its two tiles, so edits here
// write both copies, while a board's tiles share one Side object. Coordinates are not checked, so
// callers must pass tiles that exist.
void SetPermanent(GameGridData& level, int x, int y, int direction) {
    const int w = level.Width;
    level.Cells[x + y * w].PermanentlyFilled[direction] = true;
    const int dx[4] = {0, 0, -1, 1};
    const int dy[4] = {-1, 1, 0, 0};
    const int opposite[4] = {1, 0, 3, 2};
    const int nx = x + dx[direction];
    const int ny = y + dy[direction];
    if (nx >= 0 && ny >= 0 && nx < w && ny < level.Height) {
        level.Cells[nx + ny * w].PermanentlyFilled[opposite[direction]] = true;
    }
}

// Corner (c, r) is the top left corner of tile (c, r) and touches up to four tiles, each holding
// its own copy of the flag. On the board's edge the tiles that would lie outside are skipped.
void DisableCorner(GameGridData& level, int c, int r) {
    const int w = level.Width;
    for (int y = r - 1; y <= r; ++y) {
        for (int x = c - 1; x <= c; ++x) {
            if (x < 0 || y < 0 || x >= w || y >= level.Height)
                continue;
            // A tile above the corner has it at its bottom, a tile to the left has it at its
            // right. Corner (2, 0) of a 2 x 1 board touches only tile (1, 0), as k = 0 + 1, its
            // top right.
            const int k = (y == r - 1 ? 2 : 0) + (x == c - 1 ? 1 : 0); // TL 0, TR 1, BL 2, BR 3
            level.Cells[x + y * w].DisabledCorners[k] = true;
        }
    }
}

std::vector<int> StoredSolution(const GameGridData& level) {
    const int w = level.Width;
    const int h = level.Height;
    // Horizontal sides come first, row by row, then the vertical ones: a 2 x 1 board has 4 + 3 =
    // 7.
    std::vector<bool> drawn(w * (h + 1) + h * (w + 1), false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto& cell = level.Cells[x + y * w];
            // For tile (1, 0) of a 2 x 1 board this is 4 + 0 + 1 = 5, so its sides are 1, 3, 5 and
            // 6. When two copies of a shared side disagree, the tile visited later wins.
            const int left = w * (h + 1) + y * (w + 1) + x;
            const int sides[4] = {x + y * w, x + (y + 1) * w, left, left + 1};
            for (int d = 0; d < 4; ++d)
                drawn[sides[d]] = cell.SideShouldBeFilled[d];
        }
    }
    std::vector<int> result;
    for (int i = 0; i < static_cast<int>(drawn.size()); ++i) {
        if (drawn[i])
            result.push_back(i);
    }
    return result;
}

GameGridData GeneratedLevel(int seed, int width, int height) {
    // Must come before InitState, so that the state it holds is the caller's and not the seeded
    // one.
    engine::RandomStateScope keep;
    engine::Random::InitState(seed);
    GameGridGenerator generator;
    return generator.Generate(width, height, width * height * 0.5f, 0.6f, 0.0f, false, 1, -1);
}

std::unique_ptr<GameGrid> MakeBoard(const GameGridData& level) {
    auto grid = std::make_unique<GameGrid>();
    grid->InitGrid(level);
    return grid;
}

std::unique_ptr<GameGrid> MakeBoard(const Rows& rows, int numPaths) {
    return MakeBoard(MakeLevel(rows, numPaths));
}

void DrawRegion(GameGrid& grid, const Rows& region) {
    for (int y = 0; y < grid.GetHeight(); ++y) {
        for (int x = 0; x < grid.GetWidth(); ++x) {
            if (!Inside(region, x, y))
                continue;
            // Flipping cancels out on a side between two inside tiles, which is visited twice, and
            // leaves the boundary drawn. This holds only if the board starts with no sides drawn.
            for (Side* side : grid.GetTiles()[x + y * grid.GetWidth()]->Sides) {
                side->IsFilled = !side->IsFilled;
            }
        }
    }
    grid.GameStateWasAltered();
}

void DrawLoops(GameGrid& grid, const Rows& region) {
    const int w = grid.GetWidth();
    // The width test keeps a mask wider than the board from marking tiles beyond its right edge.
    auto marked = [&](int x, int y) { return x < w && Inside(region, x, y); };
    for (int y = 0; y < grid.GetHeight(); ++y) {
        for (int x = 0; x < w; ++x) {
            Tile& tile = *grid.GetTiles()[static_cast<size_t>(y * w + x)];
            const bool in = marked(x, y);
            // Sides are only ever set, so visiting a shared side from both tiles is harmless and
            // sides drawn earlier stay. Unlike DrawRegion, this does not call GameStateWasAltered;
            // that is left to the caller.
            if (in != marked(x, y - 1))
                tile.Sides[zoGlobal::Up]->IsFilled = true;
            if (in != marked(x, y + 1))
                tile.Sides[zoGlobal::Down]->IsFilled = true;
            if (in != marked(x - 1, y))
                tile.Sides[zoGlobal::Left]->IsFilled = true;
            if (in != marked(x + 1, y))
                tile.Sides[zoGlobal::Right]->IsFilled = true;
        }
    }
}

void DrawSolution(GameGrid& grid) {
    for (const auto& side : grid.GetSides()) {
        // Overwrites each side, so wrong ones are cleared as well.
        side->IsFilled = side->ShouldBeFilled;
    }
    grid.GameStateWasAltered();
}

Side* TileSide(GameGrid& grid, int x, int y, int direction) {
    return grid.GetTiles()[x + y * grid.GetWidth()]->Sides[direction];
}

std::vector<int> DrawnSides(const GameGrid& grid) {
    std::vector<int> drawn;
    for (size_t i = 0; i < grid.GetSides().size(); ++i) {
        if (grid.GetSides()[i]->IsFilled)
            drawn.push_back(static_cast<int>(i));
    }
    return drawn;
}

} // namespace testsupport
