// The solver's rule families: corner and numbered-tile rules, loop rules and one-step trials, run
// from a work queue to a fixed point.
#include "puzzle/solver/Deductions.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// The two sides of a tile that meet at each of its corners (TL, TR, BL, BR), as side slots.
constexpr int CornerSlots[4][2] = {{0, 2}, {0, 3}, {1, 2}, {1, 3}};

// Indexed by a mask over the four side slots: 11 is binary 1011, so entry 11 is 3.
constexpr int BitCount4[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

int Bits(unsigned mask4) {
    return BitCount4[mask4 & 15u];
}

} // namespace

// Keeps a reference to the board, which must outlive this object. The queued flags hold every
// corner and tile to one queue entry at a time, so the reserved space is enough. Sides with a tile
// on one side only are listed here because the outside region has no side list of its own for
// JoinColours to walk.
Deductions::Deductions(const SolverBoard& board)
    : _board(board), _cornerQueued(board.NumCorners(), 0), _cellQueued(board.NumCells(), 0) {
    _cornerQueue.reserve(board.NumCorners());
    _cellQueue.reserve(board.NumCells());
    for (int side = 0; side < board.NumSides(); ++side) {
        const auto& cells = board.SideCells(side);
        if (cells[0] < 0 || cells[1] < 0)
            _borderSides.push_back(side);
    }
}

// Rebuilds the whole state, then queues the numbered tiles, applies the fixed sides and
// propagates. The work counter is not reset, so a limit covers all runs made with this object.
bool Deductions::Start(SolverState& state, unsigned families) {
    const SolverBoard& b = _board;
    ClearQueue();
    ResetDrawing(b, state);
    state.LoopsChanged = true;
    // The extra entry at index NumCells stands for the region outside the board, so border sides
    // can be treated like sides between two tiles. Every entry starts as its own root with parity
    // 0.
    state.ColourParent.resize(b.NumCells() + 1);
    for (int cell = 0; cell <= b.NumCells(); ++cell)
        state.ColourParent[cell] = cell;
    state.ColourParity.assign(b.NumCells() + 1, 0);
    state.ColourNext.resize(b.NumCells() + 1);
    // ColourNext links the members of a class in a ring; a class of one points at itself.
    for (int cell = 0; cell <= b.NumCells(); ++cell)
        state.ColourNext[cell] = cell;
    state.ColourSize.assign(b.NumCells() + 1, 1);
    state.AnyOnSide = -1;
    state.NumTouchedCorners = 0;
    if (!b.IsFeasible())
        return false;
    // Numbers can decide sides before anything is drawn: a 0 crosses all four of its sides. Set
    // would queue them only once a side near them changed.
    for (int cell : b.ClueCells()) {
        if (!_cellQueued[cell]) {
            _cellQueued[cell] = 1;
            _cellQueue.push_back(cell);
        }
    }
    // Fixed sides go through Set rather than straight into Sides, so that counts, chains and
    // colour classes agree with them and clashes are found at once.
    for (int side = 0; side < b.NumSides(); ++side) {
        const SideState fixed = b.FixedState(side);
        if (fixed != SIDE_UNKNOWN && !Set(state, side, fixed))
            return Fail();
    }
    return Propagate(state, families);
}

// Clears flags by walking the queues, so the cost follows what is queued, not the board size. A
// flag left set without its queue entry would keep that corner or tile from being queued again.
void Deductions::ClearQueue() {
    for (int corner : _cornerQueue)
        _cornerQueued[corner] = 0;
    for (int cell : _cellQueue)
        _cellQueued[cell] = 0;
    _cornerQueue.clear();
    _cellQueue.clear();
    _colourPending.clear();
}

// The queues belong to this object, not to the state being reasoned about. Emptying them on
// failure lets ApplyTrials drop a refuted trial and carry on with the real state without leftovers
// from the trial.
bool Deductions::Fail() {
    ClearQueue();
    return false;
}

// Repeating a decision succeeds at no cost, while the opposite decision is a contradiction. After
// a false return the state may be half updated, with the side written but chains or colours not,
// so it must be discarded or filled anew.
bool Deductions::Set(SolverState& s, int side, SideState value) {
    const uint8_t current = s.Sides[side];
    if (current == value)
        return true;
    if (current != SIDE_UNKNOWN)
        return Fail();
    ++_work;
    const auto& ends = _board.SideCorners(side);
    const int a = ends[0];
    const int b = ends[1];
    s.Sides[side] = value;
    --s.NumUnknown;
    for (int corner : ends) {
        // Only the open count changes here. CornerOn is raised later by ExtendChains, which needs
        // the degrees from before this side.
        --s.CornerUnknown[corner];
        if (!_cornerQueued[corner]) {
            _cornerQueued[corner] = 1;
            _cornerQueue.push_back(corner);
        }
        // A numbered tile's rule reads the sides at its corners, not only its own sides.
        for (int cell : _board.CornerCells(corner)) {
            if (cell < 0)
                break;
            if (_board.Clue(cell) != SolverBoard::NoClue && !_cellQueued[cell]) {
                _cellQueued[cell] = 1;
                _cellQueue.push_back(cell);
            }
        }
    }
    for (int cell : _board.SideCells(side)) {
        if (cell < 0)
            continue;
        --s.CellUnknown[cell];
        if (value == SIDE_ON)
            ++s.CellOn[cell];
    }
    const auto& cells = _board.SideCells(side);
    const int outside = _board.NumCells();
    // A drawn side puts its two neighbours on opposite sides of the loops (1), a crossed one on
    // the same side (0). This runs for both values, hence before the early return for crossed
    // sides.
    if (!JoinColours(s, cells[0] < 0 ? outside : cells[0], cells[1] < 0 ? outside : cells[1],
                     value == SIDE_ON ? 1 : 0)) {
        return Fail();
    }
    if (value != SIDE_ON)
        return true;

    // Taken before ExtendChains raises them, because degree 0 marks a corner that gets its first
    // line. A lone side adds 2 touched corners, lengthening a chain adds 1 and joining two chain
    // ends adds 0.
    const int degA = s.CornerOn[a];
    const int degB = s.CornerOn[b];
    if (!ExtendChains(_board, s, a, b))
        return Fail();
    s.NumTouchedCorners += (degA == 0 ? 1 : 0) + (degB == 0 ? 1 : 0);
    s.AnyOnSide = side;
    s.LoopsChanged = true;
    return true;
}

// Fails on a third line or a dead end, then decides the open sides when the counts leave one
// choice. With one line and two open sides, for example, nothing follows yet.
bool Deductions::CheckCorner(SolverState& s, int corner) {
    ++_work;
    const int on = s.CornerOn[corner];
    const int unknown = s.CornerUnknown[corner];
    if (on > 2 || (on == 1 && unknown == 0))
        return Fail();
    if (unknown == 0)
        return true;
    SideState forced;
    if (on == 2) {
        forced = SIDE_OFF;
    } else if (on == 1 && unknown == 1) {
        forced = SIDE_ON;
    } else if (on == 0 && unknown == 1) {
        forced = SIDE_OFF;
    } else {
        return true;
    }
    // The forced value was fixed before this loop, so the counts that Set changes on the way do
    // not affect it. Used entries of CornerSides come first, so a negative one ends the list.
    for (int side : _board.CornerSides(corner)) {
        if (side < 0)
            break;
        if (s.Sides[side] == SIDE_UNKNOWN && !Set(s, side, forced))
            return false;
    }
    return true;
}

// Tries all 16 ways to draw the four sides, with bit n standing for slot n, and keeps what the
// fitting ones share. The work is done on local masks, so the calls to Set at the end do not
// disturb the enumeration.
bool Deductions::CheckCell(SolverState& s, int cell) {
    ++_work;
    const auto& sides = _board.CellSides(cell);
    const auto& corners = _board.CellCorners(cell);
    const int clue = _board.Clue(cell);
    unsigned onMask = 0;
    unsigned offMask = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const uint8_t state = s.Sides[sides[slot]];
        if (state == SIDE_ON)
            onMask |= 1u << slot;
        if (state == SIDE_OFF)
            offMask |= 1u << slot;
    }
    const unsigned unknownMask = 15u & ~(onMask | offMask);
    if (unknownMask == 0)
        return Bits(onMask) == clue ? true : Fail();
    // What each corner sees outside this tile.
    int outsideOn[4];
    int outsideUnknown[4];
    for (int k = 0; k < 4; ++k) {
        const unsigned pair = (1u << CornerSlots[k][0]) | (1u << CornerSlots[k][1]);
        // The tile's own sides are taken out because each candidate supplies its own. A corner
        // with 2 lines, one of them this tile's, has outsideOn 1.
        outsideOn[k] = s.CornerOn[corners[k]] - Bits(onMask & pair);
        outsideUnknown[k] = s.CornerUnknown[corners[k]] - Bits(unknownMask & pair);
    }
    // A bit left in always is drawn in every fitting way; a bit missing from ever is drawn in
    // none. Take a 3 whose TL corner has no sides outside the tile, other corners being open:
    // masks 11 and 14 leave one line at TL and drop out, 7 and 13 fit. Then always is 5, so slots
    // 0 and 2 are drawn, and ever is 15, so nothing is crossed.
    unsigned always = 15u;
    unsigned ever = 0u;
    bool any = false;
    for (unsigned m = 0; m < 16; ++m) {
        if ((m & offMask) != 0 || (m & onMask) != onMask)
            continue;
        if (Bits(m) != clue)
            continue;
        bool fits = true;
        for (int k = 0; k < 4 && fits; ++k) {
            const unsigned pair = (1u << CornerSlots[k][0]) | (1u << CornerSlots[k][1]);
            const int degree = Bits(m & pair) + outsideOn[k];
            // Degree 0 is fine and degree 2 is complete. Degree 1 needs at least one open side
            // outside the tile to continue through, and degree 3 or more is rejected.
            fits = degree == 0 || (degree <= 2 && degree + outsideUnknown[k] >= 2);
        }
        if (!fits)
            continue;
        any = true;
        always &= m;
        ever |= m;
    }
    if (!any)
        return Fail();
    for (int slot = 0; slot < 4; ++slot) {
        const unsigned bit = 1u << slot;
        if ((unknownMask & bit) == 0)
            continue;
        // Set may queue this same tile again, which works because DrainQueue cleared its flag
        // before calling here.
        if ((always & bit) != 0 && !Set(s, sides[slot], SIDE_ON))
            return false;
        if ((ever & bit) == 0 && !Set(s, sides[slot], SIDE_OFF))
            return false;
    }
    return true;
}

// Union-find with parity: the result tells whether the tile is on the same side of the loops as
// its root (0) or the opposite one (1). It rewrites links as it goes, so even a lookup needs a
// mutable state.
int Deductions::FindColour(SolverState& s, int cell, int& parity) {
    int root = cell;
    parity = 0;
    while (s.ColourParent[root] != root) {
        parity ^= s.ColourParity[root];
        root = s.ColourParent[root];
    }
    // Point the whole path at the root, keeping each entry's parity relative to it.
    int walk = cell;
    int walkParity = parity;
    while (s.ColourParent[walk] != root && walk != root) {
        // Both next values must be read before the entry is overwritten. If a tile has parity 1 to
        // its parent and the parent 1 to the root, the tile is relinked with 0 and the walk goes
        // on to the parent with 1.
        const int next = s.ColourParent[walk];
        const int nextParity = walkParity ^ s.ColourParity[walk];
        s.ColourParent[walk] = root;
        s.ColourParity[walk] = static_cast<uint8_t>(walkParity);
        walk = next;
        walkParity = nextParity;
    }
    return root;
}

// Records that two tiles are on equal or opposite sides and merges their classes. Within one class
// the relation is already settled, so a mismatch returns false; Set then turns that into a failure
// and clears the queues.
bool Deductions::JoinColours(SolverState& s, int cellA, int cellB, int different) {
    int parityA = 0;
    int parityB = 0;
    const int rootA = FindColour(s, cellA, parityA);
    const int rootB = FindColour(s, cellB, parityB);
    if (rootA == rootB)
        return (parityA ^ parityB) == different;
    const bool aSmaller = s.ColourSize[rootA] < s.ColourSize[rootB];
    const int small = aSmaller ? rootA : rootB;
    const int big = aSmaller ? rootB : rootA;
    // Every open side between the two classes is decided by this join; they all touch the smaller one.
    const int outside = _board.NumCells();
    // Walks the ring of the smaller class, which keeps the total cost of repeated joins low. The
    // side that caused the join is not collected, since Set has already written its state.
    int member = small;
    do {
        const auto visit = [&](int side) {
            if (s.Sides[side] != SIDE_UNKNOWN)
                return;
            const auto& cells = _board.SideCells(side);
            const int first = cells[0] < 0 ? outside : cells[0];
            const int other = first == member ? (cells[1] < 0 ? outside : cells[1]) : first;
            int parity = 0;
            // The classes are not linked yet, so this finds sides leading from the small class
            // into the big one. ApplyColourRule decides them later.
            if (FindColour(s, other, parity) == big)
                _colourPending.push_back(side);
        };
        if (member == outside) {
            for (int side : _borderSides)
                visit(side);
        } else {
            for (int side : _board.CellSides(member))
                visit(side);
        }
        _work += 1;
        member = s.ColourNext[member];
    } while (member != small);
    s.ColourParent[small] = big;
    // Gives the small root's parity relative to the big root. With parities 0 and 1 and different
    // 1 the result is 0: both roots are on the same side.
    s.ColourParity[small] = static_cast<uint8_t>(parityA ^ parityB ^ different);
    s.ColourSize[big] += s.ColourSize[small];
    std::swap(s.ColourNext[small], s.ColourNext[big]); // splices the two rings
    return true;
}

// Set can join further classes and push more sides while this loop runs, so it goes on until the
// list is empty. Classes do not split, so the two tiles of a pending side still share a root and
// their parities can be compared.
bool Deductions::ApplyColourRule(SolverState& s, bool& changed) {
    changed = false;
    const int outside = _board.NumCells();
    while (!_colourPending.empty()) {
        const int side = _colourPending.back();
        _colourPending.pop_back();
        if (s.Sides[side] != SIDE_UNKNOWN)
            continue;
        const auto& cells = _board.SideCells(side);
        int parityA = 0;
        int parityB = 0;
        FindColour(s, cells[0] < 0 ? outside : cells[0], parityA);
        FindColour(s, cells[1] < 0 ? outside : cells[1], parityB);
        if (!Set(s, side, (parityA ^ parityB) != 0 ? SIDE_ON : SIDE_OFF))
            return false;
        changed = true;
    }
    return true;
}

bool Deductions::CheckConnected(const SolverState& s) {
    const SolverBoard& b = _board;
    // With nothing drawn yet there is no anchor: a number's alternatives need not connect.
    if (s.NumOn == 0)
        return true;
    _work += b.NumSides() / 16;
    // Flood the corners through open and drawn sides from one drawn side.
    if (!LinesStayConnected(b, s, b.SideCorners(s.AnyOnSide)[0], s.NumTouchedCorners, _flood))
        return Fail();
    return true;
}

// Corners go first because their check is cheaper than trying a tile's 16 masks. Without the local
// family, corners and tiles are only tested for contradictions and nothing is decided.
bool Deductions::DrainQueue(SolverState& s, bool local) {
    while (!_cornerQueue.empty() || !_cellQueue.empty()) {
        if (OutOfWork())
            return Fail();
        if (!_cornerQueue.empty()) {
            const int corner = _cornerQueue.back();
            _cornerQueue.pop_back();
            _cornerQueued[corner] = 0;
            if (local) {
                if (!CheckCorner(s, corner))
                    return false;
            } else if (s.CornerOn[corner] > 2 || (s.CornerOn[corner] == 1 && s.CornerUnknown[corner] == 0)) {
                return Fail();
            }
            continue;
        }
        const int cell = _cellQueue.back();
        _cellQueue.pop_back();
        _cellQueued[cell] = 0;
        if (local) {
            if (!CheckCell(s, cell))
                return false;
        } else if (s.CellUnknown[cell] == 0 && s.CellOn[cell] != _board.Clue(cell)) {
            return Fail();
        }
    }
    return true;
}

bool Deductions::ApplyLoopRule(SolverState& s, bool& changed) {
    changed = false;
    // Set raises this flag for every drawn side. Without a new line the chains and loop counts are
    // as they were in the last pass, so there is nothing new to find.
    if (!s.LoopsChanged)
        return true;
    s.LoopsChanged = false;
    const int needed = _board.NumPaths();
    if (s.ClosedLoops >= needed) {
        _work += _board.NumSides() / 8;
        for (int side = 0; side < _board.NumSides(); ++side) {
            if (s.Sides[side] == SIDE_UNKNOWN) {
                if (!Set(s, side, SIDE_OFF))
                    return false;
                changed = true;
            }
        }
        return true;
    }
    if (s.ClosedLoops + 1 != needed)
        return true;
    // Drawn sides not yet on a closed loop. With 7 of them, a chain of 3 must not be closed as the
    // last loop because 4 would be left out; a chain of 7 may be.
    const int open = s.NumOn - s.ClosedSides;
    _work += _board.NumCorners() / 8;
    for (int corner = 0; corner < _board.NumCorners(); ++corner) {
        if (s.CornerOn[corner] != 1)
            continue;
        const int mate = s.Mate[corner];
        // Skipping the higher end handles each chain once.
        if (mate < corner || s.ChainLength[corner] >= open)
            continue;
        const int side = _board.SideBetween(corner, mate);
        if (side >= 0 && s.Sides[side] == SIDE_UNKNOWN) {
            // Crossing a side leaves degrees, mates and open untouched, so the scan can go on with
            // the same values.
            if (!Set(s, side, SIDE_OFF))
                return false;
            changed = true;
        }
    }
    return true;
}

// Called with empty queues. A trial that survives Propagate also leaves them empty and a failed
// one clears them, so no work queued for _trial reaches s.
bool Deductions::ApplyTrials(SolverState& s, bool& changed) {
    changed = false;
    const unsigned inner = DEDUCE_LOCAL | DEDUCE_LOOP;
    const int64_t copyCost = static_cast<int64_t>(s.Sides.size() + 6 * s.Mate.size()) / 64 + 1;
    for (int side = 0; side < _board.NumSides(); ++side) {
        if (s.Sides[side] != SIDE_UNKNOWN)
            continue;
        for (SideState guess : {SIDE_ON, SIDE_OFF}) {
            _work += copyCost;
            _trial = s;
            const bool consistent = Set(_trial, side, guess) && Propagate(_trial, inner);
            // Must come before consistent is read: running out of work also returns false, and
            // would otherwise pass for a refuted guess and decide the side wrongly.
            if (OutOfWork())
                return Fail();
            if (consistent)
                continue;
            const SideState other = guess == SIDE_ON ? SIDE_OFF : SIDE_ON;
            // When the opposite value fails as well, the state itself is contradictory. Otherwise
            // later sides in this pass are tried against the enlarged state.
            if (!Set(s, side, other) || !Propagate(s, inner))
                return false;
            changed = true;
            break;
        }
    }
    return true;
}

// Runs from cheap rules to costly ones and goes back to the queue after any change, so trials
// start only when the weaker rules have stalled.
bool Deductions::Propagate(SolverState& s, unsigned families) {
    const bool local = (families & DEDUCE_LOCAL) != 0;
    while (true) {
        if (!DrainQueue(s, local))
            return false;
        bool changed = false;
        if ((families & DEDUCE_LOOP) != 0) {
            if (!ApplyLoopRule(s, changed))
                return false;
            if (changed)
                continue;
            if (!ApplyColourRule(s, changed))
                return false;
            if (changed)
                continue;
            // Only for a single loop, since with several loops separate groups of lines are
            // legitimate.
            if (_board.NumPaths() == 1 && s.NumUnknown > 0 && !CheckConnected(s))
                return false;
        }
        if ((families & DEDUCE_TRIAL) != 0 && s.NumUnknown > 0) {
            if (!ApplyTrials(s, changed))
                return false;
            if (changed)
                continue;
        }
        break;
    }
    if (s.NumUnknown == 0) {
        // A finished drawing: the corner and tile rules have held all along, so only the loops remain.
        if (s.NumOn == 0 || s.ClosedLoops != _board.NumPaths() || s.ClosedSides != s.NumOn)
            return Fail();
    }
    return true;
}
