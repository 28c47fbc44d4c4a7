// Propagation to a fixed point over flat side states, loop bookkeeping by union-find over corners,
// and a budgeted copy-on-branch search.
#include "ContentSolver.h"

#include <bit>
#include <utility>

namespace {

// Counts the loop drawings that satisfy a level, up to a limit. The constructor turns the level
// into index tables linking cells, sides and corners; Count then builds a State from them and runs
// Search, which alternates Propagate with a guess on one side. Every side decision goes through
// SetSide, which keeps the counters and the union-find in step and queues the neighbouring corners
// and clued cells for Propagate to examine. The tables are shared and read-only during a search,
// while everything that changes lives in State, so a branch is simply a copy. These three values
// are also what _fixed stores.
constexpr uint8_t Unknown = 0;
constexpr uint8_t On = 1;
constexpr uint8_t Off = 2;
// Far more nodes than any shipped board needs; a level that exhausts it is treated as not unique.
constexpr long SearchBudget = 200000;

} // namespace

// One position of the search. compSides is meaningful only at a component's root, and closedSides
// sums the drawn sides of components that have become loops. Comparing it with onCount shows
// whether any drawn side still lies outside a loop.
struct ContentSolver::State {
    std::vector<uint8_t> side;
    std::vector<int> parent;    // union-find over corners joined by drawn sides
    std::vector<int> compSides; // drawn sides per component root
    std::vector<int> queue;     // cells, then corners offset by the cell count
    int onCount = 0;
    int closedCount = 0;
    int closedSides = 0;
    int unknown = 0;

    int Find(int c) {
        while (parent[c] != c) {
            // Path halving: each visited corner is pointed at its grandparent, which keeps later
            // lookups short. Find therefore writes to the state, even when called only to compare
            // roots.
            parent[c] = parent[parent[c]];
            c = parent[c];
        }
        return c;
    }
};

ContentSolver::ContentSolver(const GameGridData& level)
    : _width(level.Width), _height(level.Height), _numPaths(level.NumPathsNeeded) {
    const int w = _width;
    const int h = _height;
    // A refused level keeps all its counts at zero, so SetClue ignores every cell, and
    // InitialState fails, which makes Count report no solutions.
    if (w <= 0 || h <= 0 || w > MaxGridSide || h > MaxGridSide ||
        static_cast<int>(level.Cells.size()) != w * h || _numPaths < 1) {
        _feasible = false;
        return;
    }
    _numCells = w * h;
    _numCorners = (w + 1) * (h + 1);
    // Horizontal sides come first, row by row, then the vertical ones from w * (h + 1) on. A 2 x 2
    // board has 12 sides: 0 to 5 horizontal and 6 to 11 vertical, and cell 0 has Up 0, Down 2,
    // Left 6 and Right 7.
    _numSides = w * (h + 1) + h * (w + 1);
    _cellSides.resize(_numCells);
    _sideCorners.resize(_numSides);
    _sideCells.assign(_numSides, {-1, -1});
    _cornerSides.assign(_numCorners, {-1, -1, -1, -1});
    _clues.assign(_numCells, -1);
    _fixed.assign(_numSides, 0);

    for (int r = 0; r <= h; ++r) {
        for (int x = 0; x < w; ++x) {
            const int s = x + r * w;
            _sideCorners[s] = {x + r * (w + 1), x + 1 + r * (w + 1)};
            _sideCells[s] = {r > 0 ? x + (r - 1) * w : -1, r < h ? x + r * w : -1};
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int c = 0; c <= w; ++c) {
            const int s = w * (h + 1) + y * (w + 1) + c;
            _sideCorners[s] = {c + y * (w + 1), c + (y + 1) * (w + 1)};
            _sideCells[s] = {c > 0 ? c - 1 + y * w : -1, c < w ? c + y * w : -1};
        }
    }
    for (int s = 0; s < _numSides; ++s) {
        for (int end : _sideCorners[s]) {
            // Takes the first free slot. At most four sides meet at a corner; on the border the
            // remaining slots stay -1, so readers must skip negatives.
            for (int& slot : _cornerSides[end]) {
                if (slot < 0) {
                    slot = s;
                    break;
                }
            }
        }
    }

    std::vector<bool> permanent(_numSides, false);
    std::vector<bool> disabled(_numCorners, false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int i = x + y * w;
            const int left = w * (h + 1) + y * (w + 1) + x;
            _cellSides[i] = {x + y * w, x + (y + 1) * w, left, left + 1};
            const std::array<int, 4> corners = {x + y * (w + 1), x + 1 + y * (w + 1), x + (y + 1) * (w + 1),
                                                x + 1 + (y + 1) * (w + 1)};
            const GameGridDataCell& cell = level.Cells[i];
            for (int d = 0; d < 4; ++d) {
                // Plain assignment, not a merge: on a 2 x 2 board side 7 is the right of cell 0
                // and the left of cell 1, and cell 1's flag is the one that remains.
                permanent[_cellSides[i][d]] = cell.PermanentlyFilled[d];
                disabled[corners[d]] = cell.DisabledCorners[d];
            }
            if (cell.NumberIsVisible) {
                // A shown number outside 0 to 4 becomes 5, which four sides can never reach, so
                // the level has no solution instead of losing the clue.
                _clues[i] = (cell.TargetValue >= 0 && cell.TargetValue <= 4) ? cell.TargetValue : 5;
            }
        }
    }
    // Waits until all cells are read, since a later tile may still overwrite a flag. A side
    // touching a disabled corner can never be drawn, so one that is also permanently filled makes
    // the level infeasible.
    for (int s = 0; s < _numSides; ++s) {
        const bool atDisabled = disabled[_sideCorners[s][0]] || disabled[_sideCorners[s][1]];
        if (permanent[s]) {
            _fixed[s] = On;
            if (atDisabled) {
                _feasible = false;
            }
        } else if (atDisabled) {
            _fixed[s] = Off;
        }
    }
}

void ContentSolver::SetClue(int cell, int value) {
    if (cell >= 0 && cell < _numCells) {
        _clues[cell] = (value >= -1 && value <= 4) ? value : 5;
    }
}

// Decides one side. Repeating a decision succeeds without effect; contradicting one fails. A false
// result can leave the state partly updated, so the caller must give that state up.
bool ContentSolver::SetSide(State& s, int side, uint8_t value) const {
    if (s.side[side] == value) {
        return true;
    }
    if (s.side[side] != Unknown) {
        return false;
    }
    s.side[side] = value;
    --s.unknown;
    const auto& ends = _sideCorners[side];
    if (value == On) {
        ++s.onCount;
        const int ra = s.Find(ends[0]);
        const int rb = s.Find(ends[1]);
        // Both ends already being connected means this side closes a loop. For a single square,
        // three sides form one component with compSides 3; the fourth raises it to 4 and adds 4 to
        // closedSides.
        if (ra == rb) {
            ++s.compSides[ra];
            ++s.closedCount;
            s.closedSides += s.compSides[ra];
        } else {
            s.parent[ra] = rb;
            // The extra 1 is the joining side itself. The entry at ra is stale from here on, since
            // ra is no longer a root.
            s.compSides[rb] += s.compSides[ra] + 1;
        }
        // Every drawn side must end up on one of the level's loops.
        if (s.closedCount > _numPaths || (s.closedCount == _numPaths && s.onCount > s.closedSides)) {
            // With one loop needed, a closed square plus a stray side gives onCount 5 against
            // closedSides 4: the stray can no longer join a loop.
            return false;
        }
    }
    s.queue.push_back(_numCells + ends[0]);
    s.queue.push_back(_numCells + ends[1]);
    for (int cell : _sideCells[side]) {
        // Hidden cells must stay out of the queue, because Propagate would compare their drawn
        // sides with -1 and report a contradiction.
        if (cell >= 0 && _clues[cell] >= 0) {
            s.queue.push_back(cell);
        }
    }
    return true;
}

// Applies the rules until nothing more follows; false means the state has no solution. The cheap
// cell and corner rules drain the queue first, and the loop rule, which scans the whole board,
// runs only when they are exhausted.
bool ContentSolver::Propagate(State& s, Rules rules) const {
    for (;;) {
        while (!s.queue.empty()) {
            const int item = s.queue.back();
            s.queue.pop_back();
            int on = 0;
            int unknown = 0;
            if (item < _numCells) {
                const int target = _clues[item];
                for (int side : _cellSides[item]) {
                    on += s.side[side] == On;
                    unknown += s.side[side] == Unknown;
                }
                // Too many sides drawn, or too few left: a 3 with two sides ruled out can reach
                // only 2.
                if (on > target || on + unknown < target) {
                    s.queue.clear();
                    return false;
                }
                // With no unknown sides left, the test above has already proved that the count
                // matches exactly.
                if (unknown > 0 && !ApplyTilePatterns(s, item)) {
                    s.queue.clear();
                    return false;
                }
            } else {
                const auto& sides = _cornerSides[item - _numCells];
                int lastUnknown = -1;
                for (int side : sides) {
                    if (side < 0) {
                        continue;
                    }
                    on += s.side[side] == On;
                    if (s.side[side] == Unknown) {
                        ++unknown;
                        lastUnknown = side;
                    }
                }
                bool ok = true;
                // A loop passes a corner with exactly two sides or not at all, so three drawn
                // sides, or one with no way on, is a contradiction.
                if (on > 2 || (on == 1 && unknown == 0)) {
                    ok = false;
                } else if (on == 2 && unknown > 0) {
                    for (int side : sides) {
                        if (side >= 0 && s.side[side] == Unknown && !SetSide(s, side, Off)) {
                            ok = false;
                            break;
                        }
                    }
                } else if (on == 1 && unknown == 1) {
                    // A loose end with a single open side must continue along it.
                    ok = SetSide(s, lastUnknown, On);
                } else if (on == 0 && unknown == 1) {
                    // A lone open side at an otherwise empty corner would end there, so it is
                    // ruled out.
                    ok = SetSide(s, lastUnknown, Off);
                }
                if (!ok) {
                    s.queue.clear();
                    return false;
                }
            }
        }
        if (rules == Rules::Local) {
            return true;
        }
        bool changed = false;
        if (!ApplyLoopRule(s, changed)) {
            s.queue.clear();
            return false;
        }
        // A change by the loop rule has queued new corners, so the local rules get another turn.
        if (!changed) {
            return true;
        }
    }
}

bool ContentSolver::ApplyTilePatterns(State& s, int cell) const {
    // Of the drawings of this tile's four sides that meet its number, keep those that let each of
    // its corners still end with 0 or 2 drawn sides; a side drawn alike in all of them is decided.
    static constexpr int CornerSides[4][2] = {{0, 2}, {0, 3}, {1, 2}, {1, 3}}; // TL, TR, BL, BR
    // The pairs in CornerSides index this array, so they depend on its order: Up, Down, Left,
    // Right.
    const auto& sides = _cellSides[cell];
    const int w = _width;
    const int x = cell % w;
    const int y = cell / w;
    const std::array<int, 4> corners = {x + y * (w + 1), x + 1 + y * (w + 1), x + (y + 1) * (w + 1),
                                        x + 1 + (y + 1) * (w + 1)};
    int outsideOn[4];
    int outsideUnknown[4];
    for (int k = 0; k < 4; ++k) {
        outsideOn[k] = 0;
        outsideUnknown[k] = 0;
        for (int side : _cornerSides[corners[k]]) {
            // Skips the tile's own two sides at this corner; the mask supplies those.
            if (side < 0 || side == sides[CornerSides[k][0]] || side == sides[CornerSides[k][1]]) {
                continue;
            }
            outsideOn[k] += s.side[side] == On;
            outsideUnknown[k] += s.side[side] == Unknown;
        }
    }
    // Bit d stands for side d. For a 3 in the top left cell of an otherwise open 2 x 2 board, only
    // masks 7 and 13 fit the board's corner. Their AND is 5, so Up and Left are drawn; their OR is
    // 15, so nothing is ruled out.
    int always = 15;
    int ever = 0;
    bool any = false;
    for (int mask = 0; mask < 16; ++mask) {
        if (std::popcount(static_cast<unsigned>(mask)) != _clues[cell]) {
            continue;
        }
        bool fits = true;
        for (int d = 0; d < 4 && fits; ++d) {
            const uint8_t v = s.side[sides[d]];
            const bool drawn = (mask >> d) & 1;
            fits = v == Unknown || (v == On) == drawn;
        }
        for (int k = 0; k < 4 && fits; ++k) {
            const int base =
                outsideOn[k] + ((mask >> CornerSides[k][0]) & 1) + ((mask >> CornerSides[k][1]) & 1);
            // A base of 0 always fits, as the corner may stay empty; 1 needs an open side outside
            // the tile to continue; 3 or more is too many.
            fits = base == 0 || (base <= 2 && base + outsideUnknown[k] >= 2);
        }
        if (fits) {
            any = true;
            always &= mask;
            ever |= mask;
        }
    }
    if (!any) {
        return false;
    }
    // The patterns are not recomputed inside this loop. SetSide queues this tile again, so
    // anything that follows from the new sides is found on a later pass.
    for (int d = 0; d < 4; ++d) {
        if (s.side[sides[d]] != Unknown) {
            continue;
        }
        if (((always >> d) & 1) && !SetSide(s, sides[d], On)) {
            return false;
        }
        if (!((ever >> d) & 1) && !SetSide(s, sides[d], Off)) {
            return false;
        }
    }
    return true;
}

// Rules out sides that would close a loop too early or one too many. Setting a side to Off joins
// no components, so the roots and counters stay valid throughout the sweep.
bool ContentSolver::ApplyLoopRule(State& s, bool& changed) const {
    for (int side = 0; side < _numSides; ++side) {
        if (s.side[side] != Unknown) {
            continue;
        }
        const int ra = s.Find(_sideCorners[side][0]);
        if (ra != s.Find(_sideCorners[side][1])) {
            continue;
        }
        // Drawing it would close this component into a loop.
        const int closed = s.closedCount + 1;
        const int closedSides = s.closedSides + s.compSides[ra] + 1;
        // With one loop needed, three sides of a square plus a stray give onCount + 1 = 5 against
        // closedSides 4, so the closing side is ruled out. With two loops needed, that first
        // closure is left open.
        if (closed > _numPaths || (closed == _numPaths && s.onCount + 1 > closedSides)) {
            if (!SetSide(s, side, Off)) {
                return false;
            }
            changed = true;
        }
    }
    return true;
}

bool ContentSolver::IsComplete(const State& s) const {
    return s.unknown == 0;
}

// Recounts every clue and corner from the final sides, so a finish is not accepted on the running
// counters alone.
bool ContentSolver::IsValidFinish(const State& s) const {
    if (s.unknown != 0 || s.onCount == 0 || s.closedCount != _numPaths || s.onCount != s.closedSides) {
        return false;
    }
    for (int cell = 0; cell < _numCells; ++cell) {
        if (_clues[cell] < 0) {
            continue;
        }
        int on = 0;
        for (int side : _cellSides[cell]) {
            on += s.side[side] == On;
        }
        if (on != _clues[cell]) {
            return false;
        }
    }
    for (const auto& sides : _cornerSides) {
        int on = 0;
        for (int side : sides) {
            on += side >= 0 && s.side[side] == On;
        }
        if (on != 0 && on != 2) {
            return false;
        }
    }
    return true;
}

// Expects a newly made State, with its counters at zero and its queue empty.
bool ContentSolver::InitialState(State& s) const {
    if (!_feasible) {
        return false;
    }
    s.side.assign(_numSides, Unknown);
    s.parent.resize(_numCorners);
    for (int c = 0; c < _numCorners; ++c) {
        s.parent[c] = c;
    }
    s.compSides.assign(_numCorners, 0);
    // Must be set before the fixed sides are applied, because SetSide counts it down.
    s.unknown = _numSides;
    for (int side = 0; side < _numSides; ++side) {
        if (_fixed[side] != Unknown && !SetSide(s, side, _fixed[side])) {
            return false;
        }
    }
    // All clues and corners are queued once, since SetSide only queues the surroundings of decided
    // sides and an untouched clue would otherwise not be looked at. Duplicates in the queue only
    // cost a repeated check.
    for (int cell = 0; cell < _numCells; ++cell) {
        if (_clues[cell] >= 0) {
            s.queue.push_back(cell);
        }
    }
    for (int c = 0; c < _numCorners; ++c) {
        s.queue.push_back(_numCells + c);
    }
    return true;
}

int ContentSolver::ChooseBranchSide(const State& s) const {
    // Extending a loose end has the fewest choices; otherwise any open side.
    int best = -1;
    int bestUnknown = 5;
    for (const auto& sides : _cornerSides) {
        int on = 0;
        int unknown = 0;
        int first = -1;
        for (int side : sides) {
            if (side < 0) {
                continue;
            }
            on += s.side[side] == On;
            if (s.side[side] == Unknown) {
                ++unknown;
                if (first < 0) {
                    first = side;
                }
            }
        }
        if (on == 1 && unknown > 0 && unknown < bestUnknown) {
            best = first;
            bestUnknown = unknown;
            // After Propagate a loose end has at least two open sides, so 2 cannot be beaten and
            // the scan can stop.
            if (unknown == 2) {
                break;
            }
        }
    }
    if (best >= 0) {
        return best;
    }
    for (int side = 0; side < _numSides; ++side) {
        if (s.side[side] == Unknown) {
            return side;
        }
    }
    return -1;
}

// Explores one node and uses up the state passed in. The budget is shared by the whole recursion,
// and every call takes one from it, including calls that end in a contradiction.
void ContentSolver::Search(State& s, int limit, SolveCount& result, long& budget) const {
    if (--budget < 0) {
        result.GaveUp = true;
        return;
    }
    if (!Propagate(s, Rules::Loop)) {
        return;
    }
    if (IsComplete(s)) {
        if (IsValidFinish(s)) {
            // Only the first solution is recorded; the ascending scan puts its sides in index
            // order.
            if (result.Solutions == 0) {
                for (int side = 0; side < _numSides; ++side) {
                    if (s.side[side] == On) {
                        result.FirstSolution.push_back(side);
                    }
                }
            }
            ++result.Solutions;
        }
        return;
    }
    const int side = ChooseBranchSide(s);
    {
        // The drawn case works on a copy, so that s still holds the propagated position for the
        // other case. The two cases differ in this side, so no solution is counted twice.
        State branch = s;
        if (SetSide(branch, side, On)) {
            Search(branch, limit, result, budget);
        }
    }
    if (result.Solutions >= limit || result.GaveUp) {
        return;
    }
    // Nothing needs s afterwards, so the second case reuses it without a copy.
    if (SetSide(s, side, Off)) {
        Search(s, limit, result, budget);
    }
}

// Each call starts with its own state and a full budget, so clues may be changed by SetClue
// between calls. A limit of 2 is enough to tell a unique solution from several. Solutions can be 1
// while GaveUp is set, so uniqueness needs both fields checked.
SolveCount ContentSolver::Count(int limit) const {
    SolveCount result;
    State s;
    if (!InitialState(s)) {
        return result;
    }
    long budget = SearchBudget;
    Search(s, limit < 1 ? 1 : limit, result, budget);
    return result;
}
