// Level builders for tests: fixed sides, disabled corners, the stored solution as side indices, a
// generated level with a known solution, and boards built and drawn from them.
#pragma once

#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/GameGridData.h"
#include "puzzle/rules/zoGlobal.h"
#include "support/BoardText.h"

#include <memory>
#include <vector>

namespace testsupport {

// Fixes the side of tile (x, y) in `direction` (zoGlobal::SideID), both copies, as level writers do.
void SetPermanent(GameGridData& level, int x, int y, int direction);

// Disables the lattice point at column c, row r (row 0 at the top) in every tile that holds it.
void DisableCorner(GameGridData& level, int c, int r);

// The stored solution's side indices, ascending, read with the board's later-tile-wins rule.
std::vector<int> StoredSolution(const GameGridData& level);

// A deterministic generated level (one loop, no hidden numbers) whose solution is stored with it.
GameGridData GeneratedLevel(int seed, int width = 4, int height = 4);

std::unique_ptr<GameGrid> MakeBoard(const GameGridData& level);
std::unique_ptr<GameGrid> MakeBoard(const Rows& rows, int numPaths = 1);

// Toggles every side of each '#' tile, as the generator grows regions: on an empty board exactly
// the boundary of the region is drawn afterwards.
void DrawRegion(GameGrid& grid, const Rows& region);

// Draws (sets, never clears) every side on the boundary of the mask's regions.
void DrawLoops(GameGrid& grid, const Rows& region);

// Draws exactly the stored solution.
void DrawSolution(GameGrid& grid);

Side* TileSide(GameGrid& grid, int x, int y, int direction);

// The drawn sides' indices, ascending.
std::vector<int> DrawnSides(const GameGrid& grid);

} // namespace testsupport
