// The rules of the explaining reasoner, one function per family.
#include "puzzle/solver/Reasoner.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The two side slots (Up, Down, Left, Right) of a tile that meet at each of its corners (TL, TR, BL, BR).
constexpr int CornerSlots[4][2] = {{0, 2}, {0, 3}, {1, 2}, {1, 3}};

// Counted by hand: without a popcount instruction the builtin is a library call, and the pair rule
// counts in its innermost loop.
int Bits(unsigned mask) {
    // Sums bits in pairs, then in fours, then in bytes, and the multiplication gathers the byte
    // sums in the top byte. For 1011 the pairs hold 1 and 2, which add up to 3.
    mask = mask - ((mask >> 1) & 0x55555555u);
    mask = (mask & 0x33333333u) + ((mask >> 2) & 0x33333333u);
    return static_cast<int>((((mask + (mask >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// Whether a corner can still end with none or two lines, with degree lines and open more sides.
bool CornerFits(int degree, int open) {
    // Degree 0 needs no room, as the open sides may all stay empty. Degree 1 needs a side to go on
    // through, and 3 or more fails whatever is open.
    return degree == 0 || degree == 2 || (degree == 1 && open >= 1);
}

} // namespace

// Returns false when the corner is already broken: more than two lines, or one line with no side
// left to continue. Forced sides go to out, and s stays as it is.
bool Reasoner::CountCorner(const ReasonState& s, int corner, Found& out) const {
    const int on = s.CornerOn[corner];
    const int unknown = s.CornerUnknown[corner];
    if (on > 2 || (on == 1 && unknown == 0))
        return false;
    if (unknown == 0)
        return true;
    SideState forced;
    // Two lines fill the corner, and a single open side at a corner without lines could only
    // become a dead end. With one line and two open sides, or none and at least two, nothing is
    // forced yet.
    if (on == 2 || (on == 0 && unknown == 1)) {
        forced = SIDE_OFF;
    } else if (on == 1 && unknown == 1) {
        forced = SIDE_ON;
    } else {
        return true;
    }
    for (int side : _board.CornerSides(corner)) {
        if (side >= 0 && s.Sides[side] == SIDE_UNKNOWN)
            out.Add(side, forced);
    }
    return true;
}

// Returns false when the number can no longer be met. A tile without a number passes, and one with
// no open side is only checked against its count.
bool Reasoner::CountCell(const ReasonState& s, int cell, Found& out) const {
    const int clue = _board.Clue(cell);
    const int on = s.CellOn[cell];
    const int unknown = s.CellUnknown[cell];
    if (clue == SolverBoard::NoClue || unknown == 0)
        return clue == SolverBoard::NoClue || on == clue;
    if (on > clue || on + unknown < clue)
        return false;
    if (on != clue && on + unknown != clue)
        return true;
    // A 3 with one line and two open sides needs both, since 1 + 2 is 3; a 1 with its line drawn
    // loses the rest. Both cases at once cannot occur, because unknown is above zero here.
    const SideState forced = on == clue ? SIDE_OFF : SIDE_ON;
    for (int side : _board.CellSides(cell)) {
        if (s.Sides[side] == SIDE_UNKNOWN)
            out.Add(side, forced);
    }
    return true;
}

// Tries the 16 ways to draw the tile's four sides and keeps those that agree with the decided
// sides, the number and the corners. What all of them share is deduced; if none is left the result
// is false. With allCorners, lines arriving from outside count in full and the sides outside the
// corners are deduced too.
bool Reasoner::NumberWithCorners(const ReasonState& s, int cell, bool allCorners, Found& out) const {
    const SolverBoard& b = _board;
    // A 1 whose corner no line can pass loses both sides there: players learn that with the lines
    // around a number's corners, not with the first look at a number (it grades a level above easy).
    if (!allCorners && b.Clue(cell) < 2)
        return true;
    const auto& sides = b.CellSides(cell);
    const auto& corners = b.CellCorners(cell);
    const int clue = b.Clue(cell);
    unsigned onMask = 0;
    unsigned offMask = 0;
    for (int slot = 0; slot < 4; ++slot) {
        if (s.Sides[sides[slot]] == SIDE_ON)
            onMask |= 1u << slot;
        if (s.Sides[sides[slot]] == SIDE_OFF)
            offMask |= 1u << slot;
    }
    // Per corner: lines already drawn outside the tile, and the open sides outside it.
    int outsideOn[4];
    int outsideOpen[4];
    for (int k = 0; k < 4; ++k) {
        // Starts from the corner's totals and takes off the tile's own two sides, so that each way
        // below can add its own lines without counting any twice.
        outsideOn[k] = s.CornerOn[corners[k]];
        outsideOpen[k] = s.CornerUnknown[corners[k]];
        for (int slot : CornerSlots[k]) {
            const uint8_t state = s.Sides[sides[slot]];
            outsideOn[k] -= state == SIDE_ON ? 1 : 0;
            outsideOpen[k] -= state == SIDE_UNKNOWN ? 1 : 0;
        }
    }
    ++_work;
    unsigned always = 15u;
    unsigned ever = 0u;
    // Per corner, what every remaining way asks of the open sides outside the tile.
    bool outerOn[4] = {true, true, true, true};
    bool outerOff[4] = {true, true, true, true};
    bool any = false;
    // Bit slot of m draws that side. Take a 3 whose top left corner has nothing outside, with no
    // side decided: ways 11 and 14 leave one line there and fall out, 7 and 13 stay, and 7 & 13 is
    // 5, so Up and Left are drawn.
    for (unsigned m = 0; m < 16; ++m) {
        if ((m & offMask) != 0 || (m & onMask) != onMask || Bits(m) != clue)
            continue;
        int degree[4];
        bool fits = true;
        for (int k = 0; k < 4 && fits; ++k) {
            const unsigned pair = (1u << CornerSlots[k][0]) | (1u << CornerSlots[k][1]);
            degree[k] = Bits(m & pair) + outsideOn[k];
            // Without allCorners a corner that a line reaches asks nothing but room.
            fits =
                CornerFits(degree[k], outsideOpen[k]) || (!allCorners && outsideOn[k] > 0 && degree[k] <= 2);
        }
        if (!fits)
            continue;
        any = true;
        always &= m;
        ever |= m;
        for (int k = 0; k < 4; ++k) {
            // A full corner closes its outside sides, and so does an empty corner with one open
            // side, which would be a dead end. A corner with one line and one open side outside
            // must go on through it. With more open sides the choice stays free.
            const bool off = degree[k] == 2 || (degree[k] == 0 && outsideOpen[k] == 1);
            const bool on = degree[k] == 1 && outsideOpen[k] == 1;
            outerOn[k] = outerOn[k] && on;
            outerOff[k] = outerOff[k] && off;
        }
    }
    if (!any)
        return false;
    for (int slot = 0; slot < 4; ++slot) {
        const unsigned bit = 1u << slot;
        if (s.Sides[sides[slot]] != SIDE_UNKNOWN)
            continue;
        if ((always & bit) != 0)
            out.Add(sides[slot], SIDE_ON);
        else if ((ever & bit) == 0)
            out.Add(sides[slot], SIDE_OFF);
    }
    // Some way fitted, and on and off exclude each other within a way, so outerOn and outerOff
    // cannot both still be true for a corner.
    for (int k = 0; k < 4 && allCorners; ++k) {
        if (!outerOn[k] && !outerOff[k])
            continue;
        for (int side : b.CornerSides(corners[k])) {
            if (side < 0)
                break;
            // The tile's own two sides were handled above, so only the sides leading away from it
            // are taken here.
            if (s.Sides[side] != SIDE_UNKNOWN || side == sides[CornerSlots[k][0]] ||
                side == sides[CornerSlots[k][1]])
                continue;
            out.Add(side, outerOn[k] ? SIDE_ON : SIDE_OFF);
        }
    }
    return true;
}

// Does for two tiles at once what NumberWithCorners does for one: goes through the ways to draw
// their open sides and deduces what all fitting ways share. Returns false when none fits. Only
// sides of the two tiles are deduced, not the ones outside their corners.
bool Reasoner::NumberPair(const ReasonState& s, int cellA, int cellB, Found& out) const {
    const SolverBoard& b = _board;
    int sides[8];
    int numSides = 0;
    for (int cell : {cellA, cellB}) {
        for (int side : b.CellSides(cell)) {
            // A side shared by both tiles is stored once, so one bit counts for both numbers.
            // Neighbours have seven sides between them, tiles corner to corner eight.
            if (std::find(sides, sides + numSides, side) == sides + numSides)
                sides[numSides++] = side;
        }
    }
    unsigned onMask = 0;
    unsigned openMask = 0;
    for (int i = 0; i < numSides; ++i) {
        if (s.Sides[sides[i]] == SIDE_ON)
            onMask |= 1u << i;
        if (s.Sides[sides[i]] == SIDE_UNKNOWN)
            openMask |= 1u << i;
    }
    // With every side decided there is nothing to deduce, and the numbers are not checked here.
    if (openMask == 0)
        return true;
    const auto maskOf = [&](int cell) {
        unsigned mask = 0;
        for (int side : b.CellSides(cell))
            mask |= 1u << (std::find(sides, sides + numSides, side) - sides);
        return mask;
    };
    const unsigned maskA = maskOf(cellA);
    const unsigned maskB = maskOf(cellB);
    // The corners of both tiles, each with the pair's sides there and what lies outside them.
    int numCorners = 0;
    int cornerList[8];
    unsigned cornerMask[8];
    int outsideOn[8];
    int outsideOpen[8];
    for (int cell : {cellA, cellB}) {
        for (int corner : b.CellCorners(cell)) {
            if (std::find(cornerList, cornerList + numCorners, corner) != cornerList + numCorners)
                continue;
            unsigned mask = 0;
            // The corner's totals, less the pair's own sides in the loop below, leave what lies
            // outside the pair.
            int on = s.CornerOn[corner];
            int open = s.CornerUnknown[corner];
            for (int i = 0; i < numSides; ++i) {
                const auto& ends = b.SideCorners(sides[i]);
                if (ends[0] != corner && ends[1] != corner)
                    continue;
                mask |= 1u << i;
                on -= s.Sides[sides[i]] == SIDE_ON ? 1 : 0;
                open -= s.Sides[sides[i]] == SIDE_UNKNOWN ? 1 : 0;
            }
            cornerList[numCorners] = corner;
            cornerMask[numCorners] = mask;
            outsideOn[numCorners] = on;
            outsideOpen[numCorners] = open;
            ++numCorners;
        }
    }
    const int clueA = b.Clue(cellA);
    const int clueB = b.Clue(cellB);
    // One loop, and a line drawn away from the pair or a number that the pair's sides do not touch
    // (which needs lines of its own).
    bool loneLoopNotAllowed = false;
    if (b.NumPaths() == 1) {
        int touching = 0;
        const int w = b.Width();
        for (int cell : {cellA, cellB}) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = cell % w + dx;
                    const int y = cell / w + dy;
                    // Only the tile itself and its four neighbours count, because a tile met
                    // diagonally shares no side with it.
                    if ((dx != 0 && dy != 0) || x < 0 || x >= w || y < 0 || y >= b.Height())
                        continue;
                    const int near = x + y * w;
                    // Counted once: a tile beside both belongs to the first.
                    const bool seen = cell == cellB &&
                                      (std::abs(near % w - cellA % w) + std::abs(near / w - cellA / w) <= 1);
                    if (!seen && b.Clue(near) > 0)
                        ++touching;
                }
            }
        }
        loneLoopNotAllowed = s.NumOn > Bits(onMask) || _positiveClues > touching;
    }
    ++_work;
    // Bits beyond the pair's sides do no harm, since only bits of openMask are read at the end.
    unsigned always = ~0u;
    unsigned ever = 0;
    bool any = false;
    // Every subset of the open sides, walked as submasks of openMask.
    unsigned sub = 0;
    while (true) {
        const unsigned m = onMask | sub;
        if (Bits(m & maskA) == clueA && Bits(m & maskB) == clueB) {
            bool fits = true;
            for (int k = 0; k < numCorners && fits; ++k)
                fits = CornerFits(Bits(m & cornerMask[k]) + outsideOn[k], outsideOpen[k]);
            // The empty way is left alone, as it draws no loop. Two 3s side by side show the case:
            // the six sides around both give each its 3 and close, so that way is dropped when
            // anything else needs a line.
            if (fits && loneLoopNotAllowed && m != 0) {
                // Lines of the pair that close on themselves, with nothing drawn at their corners
                // outside, make a whole loop: not the solution while anything else needs a line.
                bool closed = true;
                for (int k = 0; k < numCorners && closed; ++k) {
                    const int degree = Bits(m & cornerMask[k]);
                    closed = (degree == 0 || degree == 2) && (degree == 0 || outsideOn[k] == 0);
                }
                fits = !closed;
            }
            if (fits) {
                any = true;
                always &= m;
                ever |= m;
            }
        }
        // Tested before stepping on, so the full mask is tried too. The step from openMask would
        // wrap to 0 and never end.
        if (sub == openMask)
            break;
        // Steps to the next larger submask: the subtraction carries across the bits that openMask
        // lacks. For openMask 1010 the order is 0000, 0010, 1000, 1010.
        sub = (sub - openMask) & openMask;
    }
    if (!any)
        return false;
    for (int i = 0; i < numSides; ++i) {
        const unsigned bit = 1u << i;
        if ((openMask & bit) == 0)
            continue;
        if ((always & bit) != 0)
            out.Add(sides[i], SIDE_ON);
        else if ((ever & bit) == 0)
            out.Add(sides[i], SIDE_OFF);
    }
    return true;
}

// Compares the closed loops with the number the board asks for. It finds no contradictions, so the
// result is always true and only steps tells whether something was deduced.
bool Reasoner::EarlyLoops(const ReasonState& s, std::vector<ReasonStep>& steps, bool firstOnly) const {
    const SolverBoard& b = _board;
    const int needed = b.NumPaths();
    _work += b.NumCorners() / 8 + 1;
    if (s.ClosedLoops >= needed) {
        // Every loop is closed: nothing else is drawn.
        for (int side = 0; side < b.NumSides(); ++side) {
            if (s.Sides[side] != SIDE_UNKNOWN)
                continue;
            ReasonStep step;
            step.Side = side;
            step.Value = SIDE_OFF;
            step.Family = RuleFamily::NoEarlyLoop;
            step.Corners = {b.SideCorners(side)[0], b.SideCorners(side)[1]};
            steps.push_back(step);
            if (firstOnly)
                return true;
        }
        return true;
    }
    // While two or more loops are still to be closed, one may close with lines left over. Only the
    // last one has to take in every open line.
    if (s.ClosedLoops + 1 != needed)
        return true;
    // Drawn sides that are not part of a closed loop. With 9 of them, a chain of 3 may not close,
    // as 6 would stay outside.
    const int open = s.NumOn - s.ClosedSides;
    for (int corner = 0; corner < b.NumCorners(); ++corner) {
        if (s.CornerOn[corner] != 1)
            continue;
        const int mate = s.Mate[corner];
        // Handles each chain once, from its lower end. A chain that holds all the open lines is
        // skipped, because closing it may be the solution.
        if (mate < corner || s.ChainLength[corner] >= open)
            continue;
        const int side = b.SideBetween(corner, mate);
        if (side < 0 || s.Sides[side] != SIDE_UNKNOWN)
            continue;
        ReasonStep step;
        step.Side = side;
        step.Value = SIDE_OFF;
        step.Family = RuleFamily::NoEarlyLoop;
        step.Corners = {corner, mate};
        steps.push_back(step);
        if (firstOnly)
            return true;
    }
    return true;
}

// Counts the lines across each column and each row. A single open side is settled by parity, and a
// fully decided line with an odd count makes the result false.
bool Reasoner::Crossings(const ReasonState& s, std::vector<ReasonStep>& steps, bool firstOnly) const {
    const SolverBoard& b = _board;
    const int w = b.Width();
    const int h = b.Height();
    _work += b.NumSides() / 8 + 1;
    // Columns are crossed by their horizontal sides, rows by their vertical ones.
    for (int line = 0; line < w + h; ++line) {
        const bool column = line < w;
        const int count = column ? h + 1 : w + 1;
        int on = 0;
        int open = 0;
        int openSide = -1;
        for (int i = 0; i < count; ++i) {
            // Horizontal sides are numbered first, w to a row in h + 1 rows, then the vertical
            // ones, w + 1 to a row. With w 5 and h 4 the vertical ones start at 25: the second
            // column reads 1, 6, 11, 16, 21 and the second row 31 to 36.
            const int side = column ? line + i * w : w * (h + 1) + (line - w) * (w + 1) + i;
            if (s.Sides[side] == SIDE_ON)
                ++on;
            if (s.Sides[side] == SIDE_UNKNOWN) {
                ++open;
                openSide = side;
            }
        }
        if (open == 0 && on % 2 != 0)
            return false;
        // Two open sides can still make up for each other, so only a single one is decided: 3
        // lines need it drawn, 2 need it empty.
        if (open != 1)
            continue;
        ReasonStep step;
        step.Side = openSide;
        step.Value = on % 2 != 0 ? SIDE_ON : SIDE_OFF;
        step.Family = RuleFamily::EvenCrossings;
        for (int i = 0; i < (column ? h : w); ++i)
            step.Tiles.push_back(column ? line + i * w : i + (line - w) * w);
        steps.push_back(step);
        if (firstOnly)
            return true;
    }
    return true;
}

// Groups tiles into classes whose relation is known, with parity 1 for tiles on opposite sides of
// the loop. The first pass joins tiles over every decided side, and the second reads off open
// sides whose two tiles share a class. Returns false when the decided sides contradict each other.
bool Reasoner::Colours(const ReasonState& s, std::vector<ReasonStep>& steps, bool firstOnly) {
    const SolverBoard& b = _board;
    // One extra node stands for everything beyond the board's edge, so the sides on the border
    // join classes like the others.
    const int outside = b.NumCells();
    _parent.resize(outside + 1);
    _parity.assign(outside + 1, 0);
    for (int i = 0; i <= outside; ++i)
        _parent[i] = i;
    _work += b.NumSides() / 8 + 1;
    const auto find = [&](int node, int& parity) {
        parity = 0;
        int root = node;
        while (_parent[root] != root) {
            parity ^= _parity[root];
            root = _parent[root];
        }
        // Halve the path for the next look-up.
        int walk = node;
        int walkParity = parity;
        while (_parent[walk] != root && walk != root) {
            const int next = _parent[walk];
            const int nextParity = walkParity ^ _parity[walk];
            _parent[walk] = root;
            _parity[walk] = static_cast<uint8_t>(walkParity);
            walk = next;
            walkParity = nextParity;
        }
        return root;
    };
    const auto ends = [&](int side, int& a, int& c) {
        const auto& cells = b.SideCells(side);
        a = cells[0] < 0 ? outside : cells[0];
        c = cells[1] < 0 ? outside : cells[1];
    };
    for (int side = 0; side < b.NumSides(); ++side) {
        if (s.Sides[side] == SIDE_UNKNOWN)
            continue;
        int a = 0;
        int c = 0;
        ends(side, a, c);
        int pa = 0;
        int pc = 0;
        const int ra = find(a, pa);
        const int rc = find(c, pc);
        const int different = s.Sides[side] == SIDE_ON ? 1 : 0;
        if (ra == rc) {
            // Both tiles are already related by other sides, and this side says the opposite.
            if ((pa ^ pc) != different)
                return false;
            continue;
        }
        _parent[ra] = rc;
        // The link joins the roots, so each tile's parity to its root is taken out: pa 1, pc 0 and
        // a line give 1 ^ 0 ^ 1 = 0, which puts the roots on the same side.
        _parity[ra] = static_cast<uint8_t>(pa ^ pc ^ different);
    }
    for (int side = 0; side < b.NumSides(); ++side) {
        if (s.Sides[side] != SIDE_UNKNOWN)
            continue;
        int a = 0;
        int c = 0;
        ends(side, a, c);
        int pa = 0;
        int pc = 0;
        // Tiles of different classes have no known relation. For the others the answer is already
        // fixed, so a side found here need not be added to the classes: it would join nothing new.
        if (find(a, pa) != find(c, pc))
            continue;
        ReasonStep step;
        step.Side = side;
        step.Value = (pa ^ pc) != 0 ? SIDE_ON : SIDE_OFF;
        step.Family = RuleFamily::InsideOutside;
        steps.push_back(step);
        if (firstOnly)
            return true;
    }
    return true;
}

// Searches breadth first across decided sides, so the path is one with the fewest crossings
// between from and to. The outside node may be crossed but is left out of the result, which is
// empty when no path exists.
std::vector<int> Reasoner::ColourPath(const ReasonState& s, int from, int to) const {
    const SolverBoard& b = _board;
    const int outside = b.NumCells();
    // Here -2 means not reached and -1 marks the start, which is what ends the walk back below.
    std::vector<int> previous(outside + 1, -2);
    std::vector<int> frontier{from};
    previous[from] = -1;
    const auto neighbours = [&](int node, auto&& visit) {
        if (node == outside) {
            // The outside node has no side list of its own, so its neighbours are found by going
            // through all border sides.
            for (int side = 0; side < b.NumSides(); ++side) {
                const auto& cells = b.SideCells(side);
                if ((cells[0] < 0 || cells[1] < 0) && s.Sides[side] != SIDE_UNKNOWN)
                    visit(cells[0] < 0 ? cells[1] : cells[0]);
            }
            return;
        }
        for (int side : b.CellSides(node)) {
            if (s.Sides[side] == SIDE_UNKNOWN)
                continue;
            const auto& cells = b.SideCells(side);
            const int other = cells[0] == node ? cells[1] : cells[0];
            visit(other < 0 ? outside : other);
        }
    };
    // Goes by index and copies the node, because visiting neighbours appends to frontier and may
    // move its storage.
    for (size_t i = 0; i < frontier.size() && previous[to] == -2; ++i) {
        const int node = frontier[i];
        neighbours(node, [&](int next) {
            if (previous[next] == -2) {
                previous[next] = node;
                frontier.push_back(next);
            }
        });
    }
    std::vector<int> path;
    for (int node = previous[to] == -2 ? -1 : to; node >= 0; node = previous[node]) {
        if (node != outside)
            path.push_back(node);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Supposes open sides on a copy of s; a contradiction proves the other value. Unless firstOnly is
// set, each find is also written into s, so later trials start from more. Running out of work
// returns false as well, so false alone does not prove a contradiction.
bool Reasoner::Trials(ReasonState& s, RuleFamily family, std::vector<ReasonStep>& steps, bool firstOnly,
                      SideState wanted) {
    const SolverBoard& b = _board;
    const bool reach = family == RuleFamily::Reach;
    const bool cutOff = family == RuleFamily::NoCutOff;
    // Reach and NoCutOff count only; a trial reasons with everything short of other trials.
    const RuleFamily inner = reach || cutOff ? RuleFamily::Counting : RuleFamily::LinkedSides;
    // Each trial copies the whole state, so the work charged grows with the board's size.
    const int64_t copyCost = static_cast<int64_t>(s.Sides.size() + 8 * s.Mate.size()) / 64 + 1;
    for (int side = 0; side < b.NumSides(); ++side) {
        if (s.Sides[side] != SIDE_UNKNOWN)
            continue;
        const bool endA = s.CornerOn[b.SideCorners(side)[0]] == 1;
        const bool endB = s.CornerOn[b.SideCorners(side)[1]] == 1;
        // Reach tries sides that touch at least one line end, NoCutOff those that join two, and
        // other families every open side.
        if ((reach && !endA && !endB) || (cutOff && !(endA && endB)))
            continue;
        for (SideState guess : {SIDE_ON, SIDE_OFF}) {
            const SideState other = guess == SIDE_ON ? SIDE_OFF : SIDE_ON;
            // Refuting a guess yields its opposite, so a caller who wants a drawn side needs only
            // the empty guess tried.
            if (firstOnly && wanted != SIDE_UNKNOWN && other != wanted)
                continue;
            if (cutOff && guess == SIDE_OFF)
                continue;
            _work += copyCost;
            ReasonState trial = s;
            bool consistent = Set(trial, side, guess) && Propagate(trial, inner) && Consistent(trial);
            // A cut-off a player sees: the joined ends lead to it within a few counted sides. A
            // longer chain is left to the stronger families.
            if (!consistent && cutOff && s.NumUnknown - trial.NumUnknown > ShortCutOffSides)
                consistent = true;
            // The queues belong to the reasoner and not to the copy, so anything a stopped
            // propagation left there must be gone before the next Set.
            ClearQueues();
            // Comes before consistent is used, since a trial cut short by the work limit proves
            // nothing.
            if (OutOfWork())
                return false;
            if (consistent)
                continue;
            ReasonStep step;
            step.Side = side;
            step.Value = other;
            step.Supposed = guess;
            step.Family = family;
            for (int cell : b.SideCells(side)) {
                if (cell >= 0)
                    step.Tiles.push_back(cell);
            }
            step.Corners = {b.SideCorners(side)[0], b.SideCorners(side)[1]};
            steps.push_back(step);
            if (firstOnly)
                return true;
            // The guess has failed, so if the other value fails too, s itself has no solution.
            if (!Set(s, side, other) || !Propagate(s, inner))
                return false;
            break;
        }
    }
    return true;
}
