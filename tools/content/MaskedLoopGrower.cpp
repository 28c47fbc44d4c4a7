// Region growth within a mask. The loop is derived from the inside flags, so a tile's count of
// drawn sides is always the number of its neighbours (or board edges) across the boundary.
#include "MaskedLoopGrower.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>

// Grows a region of inside tiles within the allowed mask and answers questions about its outline.
// The inside flags are the only state that changes; sides and corners are worked out from them on
// each call, so nothing else has to be kept in step. Grow places the starting tiles, then on each
// step gathers the inside tiles that have room beside them, picks one and lets ExpandOutwards
// choose the neighbour to add. Tiles are never taken out again, so another call to Grow carries on
// from the region already there.
MaskedLoopGrower::MaskedLoopGrower(const PlayArea& area)
    : _area(area), _w(area.Width), _h(area.Height), _inside(area.Width * area.Height, false) {}

int MaskedLoopGrower::InsideCount() const {
    return static_cast<int>(std::count(_inside.begin(), _inside.end(), true));
}

// Directions are 0 up, 1 down, 2 left, 3 right; -1 means the board ends there, and callers must
// test for it before indexing.
int MaskedLoopGrower::Neighbour(int tile, int dir) const {
    const int x = tile % _w;
    const int y = tile / _w;
    switch (dir) {
    case 0:
        return y > 0 ? tile - _w : -1;
    case 1:
        return y + 1 < _h ? tile + _w : -1;
    case 2:
        return x > 0 ? tile - 1 : -1;
    default:
        return x + 1 < _w ? tile + 1 : -1;
    }
}

// Uses the same side numbering as MarkPermanent in the level builder, which is handed the numbers
// found here; the two must change together.
bool MaskedLoopGrower::SideIsDrawn(int side) const {
    const int horizontal = _w * (_h + 1);
    int a = -1;
    int b = -1;
    if (side < horizontal) {
        const int x = side % _w;
        const int r = side / _w;
        a = r > 0 ? x + (r - 1) * _w : -1;
        b = r < _h ? x + r * _w : -1;
    } else {
        const int v = side - horizontal;
        const int c = v % (_w + 1);
        const int y = v / (_w + 1);
        a = c > 0 ? c - 1 + y * _w : -1;
        b = c < _w ? c + y * _w : -1;
    }
    const bool inA = a >= 0 && _inside[a];
    const bool inB = b >= 0 && _inside[b];
    return inA != inB;
}

int MaskedLoopGrower::DrawnSideCount(int tile) const {
    int n = 0;
    for (int d = 0; d < 4; ++d) {
        const int other = Neighbour(tile, d);
        // For an outside tile this counts its inside neighbours, as the board's edge matches it.
        // For an inside tile it counts outside neighbours and board edges.
        n += (other >= 0 && _inside[other]) != _inside[tile];
    }
    return n;
}

bool MaskedLoopGrower::CornerIsActive(int corner) const {
    // A lattice point touches the loop when its (up to four) tiles are not all on one side of it.
    const int c = corner % (_w + 1);
    const int r = corner / (_w + 1);
    int inside = 0;
    int total = 0;
    for (int dy = -1; dy <= 0; ++dy) {
        for (int dx = -1; dx <= 0; ++dx) {
            const int x = c + dx;
            const int y = r + dy;
            // Places off the board are counted too, so total is always 4. The board's corner point
            // with its single tile inside gives 1 of 4 and is active.
            ++total;
            if (x >= 0 && x < _w && y >= 0 && y < _h && _inside[x + y * _w]) {
                ++inside;
            }
        }
    }
    return inside != 0 && inside != total;
}

int MaskedLoopGrower::CornerActiveCount(int tile) const {
    const int x = tile % _w;
    const int y = tile / _w;
    int n = 0;
    for (int corner :
         {x + y * (_w + 1), x + 1 + y * (_w + 1), x + (y + 1) * (_w + 1), x + 1 + (y + 1) * (_w + 1)}) {
        n += CornerIsActive(corner);
    }
    return n;
}

// As the tile itself is outside, four inactive corners mean that none of the eight tiles around it
// is inside. A new region thus never touches an older one, not even diagonally.
bool MaskedLoopGrower::CanStartHere(int tile) const {
    return _area.Allowed[tile] && !_inside[tile] && DrawnSideCount(tile) == 0 && CornerActiveCount(tile) == 0;
}

// Judges an outside tile by its inside neighbours (n) and touched corners (c). One neighbour and
// two corners is plain outward growth; 2 with 3 fills a bend, and 3 with 4 fills a notch. Other
// pairs are refused: 1 with 3 would meet the region at a bare point, and two opposite neighbours
// (2 with 4) would close a ring or join two regions. This keeps each region's boundary a single
// loop.
MaskedLoopGrower::Desirability MaskedLoopGrower::CanExpandInto(int candidate, int dir) const {
    if (!_area.Allowed[candidate] || _inside[candidate]) {
        return CANT_EXPAND;
    }
    const int n = DrawnSideCount(candidate);
    const int c = CornerActiveCount(candidate);
    (void)dir; // the shared side is drawn whenever the asker is inside and the candidate is not
    if (n == 1 && c == 2) {
        return HIGH_DESIRABILITY;
    }
    if ((n == 2 && c == 3) || (n == 3 && c == 4)) {
        return LOW_DESIRABIlITY;
    }
    return CANT_EXPAND;
}

MaskedLoopGrower::Desirability MaskedLoopGrower::CanExpandOutOf(int tile) const {
    if (!_inside[tile]) {
        return CANT_EXPAND;
    }
    Desirability best = CANT_EXPAND;
    for (int d = 0; d < 4; ++d) {
        const int other = Neighbour(tile, d);
        if (other >= 0) {
            // Relies on the enum's values rising from CANT_EXPAND to HIGH_DESIRABILITY.
            best = std::max(best, CanExpandInto(other, d));
        }
    }
    return best;
}

// Prefers the high list but turns to the low one about 15 times in 100 when both have entries. At
// least one list must be non-empty, since the last line indexes low without a test.
int MaskedLoopGrower::Choose(const std::vector<int>& high, const std::vector<int>& low) {
    if (!high.empty()) {
        int pick = high[engine::Random::Range(0, static_cast<int>(high.size()))];
        if (!low.empty() && engine::Random::value() < 0.15f) {
            pick = low[engine::Random::Range(0, static_cast<int>(low.size()))];
        }
        return pick;
    }
    return low[engine::Random::Range(0, static_cast<int>(low.size()))];
}

void MaskedLoopGrower::ExpandOutwards(int tile) {
    std::vector<int> high;
    std::vector<int> low;
    for (int d = 0; d < 4; ++d) {
        const int other = Neighbour(tile, d);
        if (other < 0) {
            continue;
        }
        const Desirability want = CanExpandInto(other, d);
        if (want == HIGH_DESIRABILITY) {
            // Directions are collected here, not tiles; Choose only passes the numbers through,
            // and Neighbour turns the pick back into a tile.
            high.push_back(d);
        } else if (want == LOW_DESIRABIlITY) {
            low.push_back(d);
        }
    }
    if (high.empty() && low.empty()) {
        engine::Log::Error(
            "Generate_ExpandOutwards called on tile with no expandable options - should never happen");
        return;
    }
    _inside[Neighbour(tile, Choose(high, low))] = true;
}

int MaskedLoopGrower::Grow(int steps, int numPaths) {
    std::vector<int> allowed;
    for (int t = 0; t < _w * _h; ++t) {
        if (_area.Allowed[t]) {
            allowed.push_back(t);
        }
    }
    if (allowed.empty()) {
        return 0;
    }
    int loops = 0;
    // A numPaths of zero or less still starts one region. Each region gets ten random tries, so on
    // a crowded board fewer loops may start than were asked for.
    for (int p = 0; p < std::max(numPaths, 1); ++p) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            const int tile = allowed[engine::Random::Range(0, static_cast<int>(allowed.size()))];
            if (CanStartHere(tile)) {
                _inside[tile] = true;
                ++loops;
                break;
            }
        }
    }
    std::vector<int> high;
    std::vector<int> low;
    // The whole board is scanned again on each step, because one added tile can change what its
    // neighbours allow.
    for (int step = 0; step < steps; ++step) {
        high.clear();
        low.clear();
        for (int t = 0; t < _w * _h; ++t) {
            const Desirability want = CanExpandOutOf(t);
            if (want == HIGH_DESIRABILITY) {
                high.push_back(t);
            } else if (want == LOW_DESIRABIlITY) {
                low.push_back(t);
            }
        }
        // The region can get stuck before the steps are used up; the return value does not show
        // this, so callers compare InsideCount.
        if (high.empty() && low.empty()) {
            break;
        }
        // The tile passed on has at least one neighbour open to growth, which is what
        // ExpandOutwards needs.
        ExpandOutwards(Choose(high, low));
    }
    return loops;
}
