// One partial drawing under the search's deductions: the drawing with its counts, plus the
// colouring and the anchor of the connection check that these deductions keep in step with it. A
// plain value so that search can copy it to branch.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/solver/DrawingState.h"

struct SolverState : DrawingState {
    bool LoopsChanged = false; // a side was drawn since the loop rule last looked
    // Inside/outside colouring of the tiles, the outside of the board being the last entry: a drawn
    // side separates two colours, an undrawn one joins them. Union-find with each entry's parity
    // relative to its parent.
    std::vector<int> ColourParent;
    std::vector<uint8_t> ColourParity;
    // Each class's members as a ring, and its size at the root, so that a join visits only the
    // smaller class.
    std::vector<int> ColourNext;
    std::vector<int> ColourSize;
    int AnyOnSide = -1;        // some drawn side, the anchor of the connectivity check
    int NumTouchedCorners = 0; // corners with at least one drawn side
};
