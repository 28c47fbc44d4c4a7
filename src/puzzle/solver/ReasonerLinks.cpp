// Sides that go together: corners and numbers tie pairs of open sides into "both or neither" and
// "exactly one", and those ties, followed through the board, decide sides no single place can.
#include "puzzle/solver/Reasoner.h"

#include <algorithm>

namespace {

// Bounds the sweeps over all corners and numbers. A tie made late in one sweep can help a place
// visited earlier, so the sweeps repeat while they still add ties and steps is empty.
constexpr int MaxPasses = 8;

// Lines among up to four sides, by their bits.
constexpr int Bits4[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

} // namespace

// Returns the root of side's class and sets parity to how side relates to that root: 0 when both
// have the same value, 1 when exactly one is drawn. Two sides with one root are equal when their
// parities agree. The parity is the xor of the links on the way up, so links 1, 0, 1 give 0.
int Reasoner::FindLink(int side, int& parity) {
    parity = 0;
    int root = side;
    while (_linkParent[root] != root) {
        parity ^= _linkParity[root];
        root = _linkParent[root];
    }
    int walk = side;
    int walkParity = parity;
    while (_linkParent[walk] != root && walk != root) {
        // Both values are read before the link is overwritten. Taking walk's own link out leaves
        // the parity from next to the root: with links 1, 0, 1 the nodes end up with 0, 1, 1.
        const int next = _linkParent[walk];
        const int nextParity = walkParity ^ _linkParity[walk];
        _linkParent[walk] = root;
        _linkParity[walk] = static_cast<uint8_t>(walkParity);
        walk = next;
        walkParity = nextParity;
    }
    return root;
}

// Returns false when some place has no arrangement left that fits both its count and the ties,
// otherwise true, with or without new steps. The ties are rebuilt on each call, because they hold
// only for the state given.
bool Reasoner::Links(const ReasonState& s, std::vector<ReasonStep>& steps, bool firstOnly) {
    const SolverBoard& b = _board;
    // Corners and cells share one numbering, corners first. _linkSource keeps places in this form
    // and addPlace splits them again.
    const int numPlaces = b.NumCorners() + b.NumCells();
    _linkParent.resize(b.NumSides());
    _linkParity.assign(b.NumSides(), 0);
    _linkSource.assign(b.NumSides(), -1);
    for (int side = 0; side < b.NumSides(); ++side)
        _linkParent[side] = side;
    // The sides as this look has them: deductions made here count at once.
    std::vector<uint8_t> value(s.Sides);
    for (int pass = 0; pass < MaxPasses; ++pass) {
        bool linked = false;
        for (int place = 0; place < numPlaces; ++place) {
            const bool corner = place < b.NumCorners();
            const int cell = place - b.NumCorners();
            if (!corner && b.Clue(cell) == SolverBoard::NoClue)
                continue;
            int open[4];
            int numOpen = 0;
            int on = 0;
            const auto visit = [&](int side) {
                if (side < 0)
                    return;
                if (value[side] == SIDE_ON)
                    ++on;
                else if (value[side] == SIDE_UNKNOWN)
                    open[numOpen++] = side;
            };
            if (corner) {
                for (int side : b.CornerSides(place))
                    visit(side);
            } else {
                for (int side : b.CellSides(cell))
                    visit(side);
            }
            // Without two open sides there is no pair to tie. The count is not checked here
            // either; CountCorner and CountCell do that.
            if (numOpen < 2)
                continue;
            ++_work;
            int root[4];
            int parity[4];
            for (int i = 0; i < numOpen; ++i)
                root[i] = FindLink(open[i], parity[i]);
            unsigned always = (1u << numOpen) - 1;
            unsigned ever = 0;
            // Per pair: seen equal, seen different.
            bool same[4][4] = {};
            bool differ[4][4] = {};
            bool any = false;
            // Bit i of a draws open[i]. A corner with no line and two open sides keeps 00 and 11,
            // so the pair is equal; with one line it keeps 01 and 10, so exactly one is drawn.
            for (unsigned a = 0; a < (1u << numOpen); ++a) {
                const int count = on + Bits4[a];
                if (corner ? (count != 0 && count != 2) : count != b.Clue(cell))
                    continue;
                bool fits = true;
                for (int i = 0; i < numOpen && fits; ++i) {
                    for (int j = i + 1; j < numOpen && fits; ++j) {
                        // Sides of one class already have a known difference, and an arrangement
                        // that breaks it is dropped. This is how ties made elsewhere narrow this
                        // place.
                        if (root[i] == root[j])
                            fits =
                                (((a >> i) ^ (a >> j)) & 1u) == static_cast<unsigned>(parity[i] ^ parity[j]);
                    }
                }
                if (!fits)
                    continue;
                any = true;
                always &= a;
                ever |= a;
                for (int i = 0; i < numOpen; ++i) {
                    for (int j = i + 1; j < numOpen; ++j) {
                        if ((((a >> i) ^ (a >> j)) & 1u) != 0)
                            differ[i][j] = true;
                        else
                            same[i][j] = true;
                    }
                }
            }
            if (!any)
                return false;
            for (int i = 0; i < numOpen; ++i) {
                const bool forcedOn = (always >> i) & 1u;
                const bool forcedOff = ((ever >> i) & 1u) == 0;
                if (!forcedOn && !forcedOff)
                    continue;
                value[open[i]] = forcedOn ? SIDE_ON : SIDE_OFF;
                ReasonStep step;
                step.Side = open[i];
                step.Value = forcedOn ? SIDE_ON : SIDE_OFF;
                step.Family = RuleFamily::LinkedSides;
                const auto addPlace = [&](int p) {
                    if (p < 0)
                        return;
                    auto& list = p < b.NumCorners() ? step.Corners : step.Tiles;
                    const int index = p < b.NumCorners() ? p : p - b.NumCorners();
                    if (std::find(list.begin(), list.end(), index) == list.end())
                        list.push_back(index);
                };
                addPlace(place);
                // Names the place that first tied each open side, not the whole chain of ties
                // behind the deduction.
                for (int j = 0; j < numOpen; ++j)
                    addPlace(_linkSource[open[j]]);
                steps.push_back(std::move(step));
                if (firstOnly)
                    return true;
            }
            for (int i = 0; i < numOpen; ++i) {
                for (int j = i + 1; j < numOpen; ++j) {
                    // At least one arrangement fitted, so equal flags mean the pair was seen both
                    // ways and has no tie. A side decided just above needs none.
                    if (root[i] == root[j] || same[i][j] == differ[i][j] || value[open[i]] != SIDE_UNKNOWN ||
                        value[open[j]] != SIDE_UNKNOWN) {
                        continue;
                    }
                    // Tie j's class to i's.
                    int pi = 0;
                    int pj = 0;
                    // Looked up again, since an earlier pair of this place may have merged these
                    // classes.
                    const int ri = FindLink(open[i], pi);
                    const int rj = FindLink(open[j], pj);
                    if (ri == rj)
                        continue;
                    _linkParent[rj] = ri;
                    // The link joins the roots, so both sides' own parities are taken out: pi 1,
                    // pj 0 and a differing pair give 0, which makes the roots equal.
                    _linkParity[rj] = static_cast<uint8_t>(pi ^ pj ^ (differ[i][j] ? 1 : 0));
                    for (int side : {open[i], open[j]}) {
                        if (_linkSource[side] < 0)
                            _linkSource[side] = place;
                    }
                    linked = true;
                    root[j] = ri; // later pairs of this place see the new tie
                    parity[j] = pi ^ (differ[i][j] ? 1 : 0);
                }
            }
        }
        if (!linked || !steps.empty())
            break;
    }
    return true;
}
