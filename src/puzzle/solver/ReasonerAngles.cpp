// Pairs of sides at a corner: the two sides of a tile that meet at one of its corners carry at most
// one line, at least one, or exactly one. Numbers tell such pairs (a 3 has at least one line at each
// corner, a 1 at most one), corners pass them on (a corner with at least one line on one side takes
// at most one on the other), and a diagonal of numbers is read in one look.
#include "puzzle/solver/Reasoner.h"

#include <algorithm>

namespace {

// The two side slots (Up, Down, Left, Right) of a tile that meet at each of its corners (TL, TR, BL, BR).
constexpr int PairSlots[4][2] = {{0, 2}, {0, 3}, {1, 2}, {1, 3}};

// Lines among up to four sides, by their bits.
constexpr int Bits4[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// Bits of a pair's mask: the pair may hold 0, 1 or 2 lines.
constexpr uint8_t AnyCount = 7;

uint8_t CountBit(int lines) {
    return static_cast<uint8_t>(1u << lines);
}

// What the family keeps of a pair: at most one, at least one, exactly one, or decided. "Both or
// neither" ties two sides together, which is the linked sides' reasoning; it is not kept here.
uint8_t Kept(uint8_t mask) {
    return mask == (CountBit(0) | CountBit(2)) ? AnyCount : mask;
}

} // namespace

bool Reasoner::Angles(const ReasonState& s, std::vector<ReasonStep>& steps, bool firstOnly) {
    const SolverBoard& b = _board;
    _angle.assign(static_cast<size_t>(b.NumCells()) * 4, AnyCount);
    _angleCellDirty.assign(b.NumCells(), 1);
    _angleCornerDirty.assign(b.NumCorners(), 1);
    _angleSides = s.Sides;
    std::vector<uint8_t>& value = _angleSides;
    bool changed = true;
    const auto decide = [&](int side, SideState v, int place, bool atCorner) {
        value[side] = v;
        // The look goes on with the side decided, so that the places beside it look again.
        for (int cell : b.SideCells(side)) {
            if (cell >= 0)
                _angleCellDirty[cell] = 1;
        }
        for (int corner : b.SideCorners(side))
            _angleCornerDirty[corner] = 1;
        changed = true;
        ReasonStep step;
        step.Side = side;
        step.Value = v;
        step.Family = RuleFamily::CornerPairs;
        if (atCorner) {
            step.Corners.push_back(place);
            for (int cell : b.CornerCells(place)) {
                if (cell >= 0 && b.Clue(cell) != SolverBoard::NoClue)
                    step.Tiles.push_back(cell);
            }
        } else {
            step.Tiles.push_back(place);
            for (int c : b.CellCorners(place))
                step.Corners.push_back(c);
            // The numbers beside it whose pairs at a shared corner told it something.
            for (int c : b.CellCorners(place)) {
                for (int cell : b.CornerCells(c)) {
                    if (cell < 0 || cell == place || b.Clue(cell) == SolverBoard::NoClue ||
                        std::find(step.Tiles.begin(), step.Tiles.end(), cell) != step.Tiles.end())
                        continue;
                    const auto& corners = b.CellCorners(cell);
                    const int k =
                        static_cast<int>(std::find(corners.begin(), corners.end(), c) - corners.begin());
                    if (k < 4 && _angle[cell * 4 + k] != AnyCount)
                        step.Tiles.push_back(cell);
                }
            }
        }
        steps.push_back(std::move(step));
    };
    // After the first pass only the places next to a pair or a side that changed look again; every
    // change narrows a pair or decides a side, so the passes end.
    while (changed) {
        changed = false;
        for (int cell : b.ClueCells()) {
            if (!_angleCellDirty[cell])
                continue;
            _angleCellDirty[cell] = 0;
            const auto& sides = b.CellSides(cell);
            unsigned onMask = 0;
            unsigned offMask = 0;
            for (int slot = 0; slot < 4; ++slot) {
                onMask |= value[sides[slot]] == SIDE_ON ? 1u << slot : 0u;
                offMask |= value[sides[slot]] == SIDE_OFF ? 1u << slot : 0u;
            }
            if ((onMask | offMask) == 15u &&
                std::all_of(_angle.begin() + cell * 4, _angle.begin() + cell * 4 + 4,
                            [](uint8_t m) { return m == AnyCount; }))
                continue;
            ++_work;
            unsigned always = 15u;
            unsigned ever = 0;
            uint8_t seen[4] = {};
            for (unsigned m = 0; m < 16; ++m) {
                if ((m & offMask) != 0 || (m & onMask) != onMask || Bits4[m] != b.Clue(cell))
                    continue;
                uint8_t counts[4];
                bool fits = true;
                for (int k = 0; k < 4 && fits; ++k) {
                    const int lines =
                        static_cast<int>(((m >> PairSlots[k][0]) & 1u) + ((m >> PairSlots[k][1]) & 1u));
                    counts[k] = CountBit(lines);
                    fits = (_angle[cell * 4 + k] & counts[k]) != 0;
                }
                if (!fits)
                    continue;
                always &= m;
                ever |= m;
                for (int k = 0; k < 4; ++k)
                    seen[k] |= counts[k];
            }
            if (ever == 0 && always == 15u)
                return false; // no way fits
            for (int k = 0; k < 4; ++k) {
                if (Kept(_angle[cell * 4 + k] & seen[k]) != _angle[cell * 4 + k]) {
                    _angle[cell * 4 + k] = Kept(_angle[cell * 4 + k] & seen[k]);
                    _angleCornerDirty[b.CellCorners(cell)[k]] = 1;
                    changed = true;
                }
            }
            for (int slot = 0; slot < 4; ++slot) {
                if (value[sides[slot]] != SIDE_UNKNOWN)
                    continue;
                if ((always >> slot) & 1u)
                    decide(sides[slot], SIDE_ON, cell, false);
                else if (((ever >> slot) & 1u) == 0)
                    decide(sides[slot], SIDE_OFF, cell, false);
                else
                    continue;
                if (firstOnly)
                    return true;
            }
        }
        for (int corner = 0; corner < b.NumCorners(); ++corner) {
            if (!_angleCornerDirty[corner])
                continue;
            _angleCornerDirty[corner] = 0;
            int open[4];
            int numOpen = 0;
            int on = 0;
            const auto& cornerSides = b.CornerSides(corner);
            for (int side : cornerSides) {
                if (side < 0)
                    continue;
                if (value[side] == SIDE_ON)
                    ++on;
                else if (value[side] == SIDE_UNKNOWN)
                    open[numOpen++] = side;
            }
            if (numOpen == 0)
                continue;
            // The numbered tiles' pairs at this corner, as bits over the open sides plus lines drawn.
            int pairIndex[4];
            unsigned pairOpen[4];
            int pairOn[4];
            int numPairs = 0;
            for (int cell : b.CornerCells(corner)) {
                if (cell < 0 || b.Clue(cell) == SolverBoard::NoClue)
                    continue;
                int k = 0;
                while (k < 4 && b.CellCorners(cell)[k] != corner)
                    ++k;
                if (k == 4)
                    continue;
                unsigned bits = 0;
                int lines = 0;
                for (int slot : PairSlots[k]) {
                    const int side = b.CellSides(cell)[slot];
                    lines += value[side] == SIDE_ON ? 1 : 0;
                    for (int i = 0; i < numOpen; ++i)
                        bits |= open[i] == side ? 1u << i : 0u;
                }
                pairIndex[numPairs] = cell * 4 + k;
                pairOpen[numPairs] = bits;
                pairOn[numPairs] = lines;
                ++numPairs;
            }
            if (numPairs == 0)
                continue;
            ++_work;
            unsigned always = (1u << numOpen) - 1;
            unsigned ever = 0;
            uint8_t seen[4] = {};
            bool any = false;
            for (unsigned a = 0; a < (1u << numOpen); ++a) {
                const int degree = on + Bits4[a];
                if (degree != 0 && degree != 2)
                    continue;
                bool fits = true;
                for (int p = 0; p < numPairs && fits; ++p)
                    fits = (_angle[pairIndex[p]] & CountBit(pairOn[p] + Bits4[a & pairOpen[p]])) != 0;
                if (!fits)
                    continue;
                any = true;
                always &= a;
                ever |= a;
                for (int p = 0; p < numPairs; ++p)
                    seen[p] |= CountBit(pairOn[p] + Bits4[a & pairOpen[p]]);
            }
            if (!any)
                return false;
            for (int p = 0; p < numPairs; ++p) {
                if (Kept(_angle[pairIndex[p]] & seen[p]) != _angle[pairIndex[p]]) {
                    _angle[pairIndex[p]] = Kept(_angle[pairIndex[p]] & seen[p]);
                    _angleCellDirty[pairIndex[p] / 4] = 1;
                    changed = true;
                }
            }
            for (int i = 0; i < numOpen; ++i) {
                if ((always >> i) & 1u)
                    decide(open[i], SIDE_ON, corner, true);
                else if (((ever >> i) & 1u) == 0)
                    decide(open[i], SIDE_OFF, corner, true);
                else
                    continue;
                if (firstOnly)
                    return true;
            }
        }
    }
    return true;
}
