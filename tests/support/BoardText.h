// Levels written as rows of text, the one notation every test uses for boards.
//
// Short form: one string per tile row, one character per tile, every row as wide as the first.
//   '0'..'9'  a shown number (above 4 only where a test wants a level refused)
//   'a'..'e'  a number 0..4 that is not shown (the tile keeps its value, nothing is asked of it)
//   '.'       no number
//     MakeLevel({"3.2",
//                ".1b"})
//
// Lattice form, for levels with disabled corners or fixed sides: corner rows and tile rows
// alternate, starting and ending with a corner row; every row is 2 * width + 1 characters.
//   corner rows: '+' a corner, 'x' a disabled corner; between two corners ' ' or '-' (a fixed side)
//   tile rows:   between two tiles ' ' or '|' (a fixed side); at odd positions the tile characters
//     MakeLevel({"x-+ +",
//                "|3 .|",
//                "+ + x"})
//
// Region masks ('#' inside, any other character outside) describe loops: the loop runs along every
// side between an inside tile and an outside tile or the board's edge.
#pragma once

#include "puzzle/rules/GameGridData.h"

#include <string>
#include <vector>

namespace testsupport {

using Rows = std::vector<std::string>;

// The level the rows describe, needing `numPaths` loops. Malformed rows fail the running test.
GameGridData MakeLevel(const Rows& rows, int numPaths = 1);

// Whether tile (x, y) lies inside the region mask.
bool Inside(const Rows& region, int x, int y);

// Sets the level's solution to the boundary of the mask's regions, both copies of every shared side.
void SetSolutionFromRegion(GameGridData& level, const Rows& region);

// The level with its solution set from the mask.
GameGridData WithSolution(GameGridData level, const Rows& region);

} // namespace testsupport
