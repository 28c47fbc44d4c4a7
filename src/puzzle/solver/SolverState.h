// One partial drawing under reasoning: the state of every side plus the counts and loop bookkeeping
// that the deductions keep in step with it. A plain value so that search can copy it to branch.
#pragma once

#include <cstdint>
#include <vector>

struct SolverState {
    std::vector<uint8_t> Sides; // SideState per side
    std::vector<uint8_t> CornerOn;
    std::vector<uint8_t> CornerUnknown;
    std::vector<uint8_t> CellOn;
    std::vector<uint8_t> CellUnknown;
    // For a corner with exactly one drawn side: the far end of the drawn chain it ends, and the
    // chain's length in sides. Meaningless at other corners.
    std::vector<int> Mate;
    std::vector<int> ChainLength;
    int NumOn = 0;
    int NumUnknown = 0;
    int ClosedLoops = 0;
    int ClosedSides = 0;       // sides on closed loops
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
