// A partial drawing with the counts every rule reads: the state of each side, the lines and open
// sides at each corner and tile, and the ends of the drawn chains. The search's deductions and the
// explaining reasoner keep it alike, so both share its bookkeeping and its connection check.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/solver/SolverBoard.h"

struct DrawingState {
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
    int ClosedSides = 0; // sides on closed loops
};

// Nothing drawn or crossed: every side open, the counts to match.
void ResetDrawing(const SolverBoard& board, DrawingState& s);

// Counts a side just drawn between corners a and b into the corners and the chains. False when a
// corner would pass two lines, a loop beyond the needed ones would start, or the last needed loop
// closes with lines left outside it.
bool ExtendChains(const SolverBoard& board, DrawingState& s, int a, int b);

// What LinesStayConnected works in, kept by its caller between calls.
struct ConnectionFlood {
    std::vector<int> Reached; // per corner: the stamp of the flood that reached it
    std::vector<int> Stack;
    int Stamp = 0;
};

// For one loop: floods the corners from start through every side not crossed. True when the flood
// reaches all touchedCorners corners that have lines and, for every number still short of lines,
// one of its open sides.
bool LinesStayConnected(const SolverBoard& board, const DrawingState& s, int start, int touchedCorners,
                        ConnectionFlood& flood);
