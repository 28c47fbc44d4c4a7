// The drawing's bookkeeping and connection check, shared by both kinds of reasoning.
#include "puzzle/solver/DrawingState.h"

#include <algorithm>
#include <climits>

// Tiles start with four open sides, but corners are counted from their actual sides because those
// at the border or beside gaps have fewer. Fields that a derived state adds are left to the
// caller.
void ResetDrawing(const SolverBoard& b, DrawingState& s) {
    s.Sides.assign(b.NumSides(), SIDE_UNKNOWN);
    s.CornerOn.assign(b.NumCorners(), 0);
    s.CornerUnknown.assign(b.NumCorners(), 0);
    s.CellOn.assign(b.NumCells(), 0);
    s.CellUnknown.assign(b.NumCells(), 4);
    s.Mate.assign(b.NumCorners(), -1);
    s.ChainLength.assign(b.NumCorners(), 0);
    s.NumOn = 0;
    s.NumUnknown = b.NumSides();
    s.ClosedLoops = 0;
    s.ClosedSides = 0;
    for (int corner = 0; corner < b.NumCorners(); ++corner) {
        for (int side : b.CornerSides(corner)) {
            if (side >= 0)
                ++s.CornerUnknown[corner];
        }
    }
}

// Expects the degrees from before the new side and raises them itself. Only the two end corners of
// a chain are kept current, so joining chains takes constant time.
bool ExtendChains(const SolverBoard& board, DrawingState& s, int a, int b) {
    const int degA = s.CornerOn[a];
    const int degB = s.CornerOn[b];
    // Closed loops are final: a drawn side beyond the needed loops can never belong to a solution.
    if (degA >= 2 || degB >= 2 || s.ClosedLoops >= board.NumPaths())
        return false;
    ++s.CornerOn[a];
    ++s.CornerOn[b];
    ++s.NumOn;
    // Both corners end the same chain, so a chain of 3 becomes a loop of 4. NumOn already includes
    // the new side, as the comparison below requires.
    if (degA == 1 && degB == 1 && s.Mate[a] == b) {
        // Closes a chain into a loop: the last loop needed must hold every drawn side.
        ++s.ClosedLoops;
        s.ClosedSides += s.ChainLength[a] + 1;
        return !(s.ClosedLoops == board.NumPaths() && s.ClosedSides != s.NumOn);
    }
    // A corner without lines is its own chain end. If a ends a chain of 3 from p and b is bare,
    // the new ends are p and b with length 4.
    const int endA = degA == 0 ? a : s.Mate[a];
    const int endB = degB == 0 ? b : s.Mate[b];
    const int length = (degA == 0 ? 0 : s.ChainLength[a]) + (degB == 0 ? 0 : s.ChainLength[b]) + 1;
    s.Mate[endA] = endB;
    s.Mate[endB] = endA;
    s.ChainLength[endA] = length;
    s.ChainLength[endB] = length;
    return true;
}

bool LinesStayConnected(const SolverBoard& b, const DrawingState& s, int start, int touchedCorners,
                        ConnectionFlood& flood) {
    flood.Reached.resize(b.NumCorners(), 0);
    // A new stamp makes all old marks invalid without clearing the array; it is cleared only when
    // the counter reaches its limit.
    if (++flood.Stamp == INT_MAX) {
        std::fill(flood.Reached.begin(), flood.Reached.end(), 0);
        flood.Stamp = 1;
    }
    const int stamp = flood.Stamp;
    int reachedTouched = 0;
    flood.Stack.clear();
    flood.Stack.push_back(start);
    flood.Reached[start] = stamp;
    while (!flood.Stack.empty()) {
        const int corner = flood.Stack.back();
        flood.Stack.pop_back();
        if (s.CornerOn[corner] > 0)
            ++reachedTouched;
        for (int side : b.CornerSides(corner)) {
            if (side < 0)
                break;
            if (s.Sides[side] == SIDE_OFF)
                continue;
            const auto& ends = b.SideCorners(side);
            const int next = ends[0] == corner ? ends[1] : ends[0];
            if (flood.Reached[next] != stamp) {
                flood.Reached[next] = stamp;
                flood.Stack.push_back(next);
            }
        }
    }
    // A shortfall means some drawn lines are cut off from the start by crossed sides.
    if (reachedTouched != touchedCorners)
        return false;
    for (int cell : b.ClueCells()) {
        if (s.CellOn[cell] >= b.Clue(cell))
            continue;
        bool reached = false;
        for (int side : b.CellSides(cell)) {
            // Testing one end is enough, because the flood crosses open sides and so reaches both
            // ends or neither.
            if (s.Sides[side] == SIDE_UNKNOWN && flood.Reached[b.SideCorners(side)[0]] == stamp)
                reached = true;
        }
        if (!reached)
            return false;
    }
    return true;
}
