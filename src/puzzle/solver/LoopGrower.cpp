// Region growth on a private board of flags: adding a tile toggles its four sides, so the drawn sides
// stay the boundary of the grown regions, and the expansion rules keep each boundary one simple loop.
#include "puzzle/solver/LoopGrower.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "puzzle/rules/GameGridGenerator.h"
#include "puzzle/rules/zoGlobal.h"

// Grow plants single start tiles, then repeatedly picks a grown tile and one neighbour for it to
// absorb. ExpandInto makes each change to _drawn, _inside and _target together, and CanStartHere
// and CanExpandInto read that state to decide what may come next. ToLevel then copies the result
// into a level, so it belongs after Grow. A size outside 0 to MaxGridSide is clamped, and a mask
// whose length does not fit the clamped board gives way to the whole board.
LoopGrower::LoopGrower(int width, int height, std::vector<bool> allowed)
    : _width(std::clamp(width, 0, MaxGridSide)), _height(std::clamp(height, 0, MaxGridSide)) {
    if (width != _width || height != _height) {
        engine::Log::Error("LoopGrower given a board of invalid size: " + std::to_string(width) + " x " +
                           std::to_string(height));
    }
    const int numCells = _width * _height;
    if (static_cast<int>(allowed.size()) == numCells) {
        _allowed = std::move(allowed);
    } else {
        if (!allowed.empty())
            engine::Log::Error("LoopGrower mask does not match the board; using the whole board");
        _allowed.assign(numCells, true);
    }
    _inside.assign(numCells, false);
    _target.assign(numCells, 0);
    // Horizontal sides come first, then vertical ones: a board 3 wide and 2 high has 3 * 3 + 2 * 4
    // = 17 sides.
    _drawn.assign(_width * (_height + 1) + _height * (_width + 1), false);
}

// Returns -1 past the board's edge. The x tests matter because tiles are numbered row by row:
// without them, the left neighbour of a row's first tile would be the last tile of the row above.
int LoopGrower::Neighbour(int cell, int direction) const {
    const int x = cell % _width;
    const int y = cell / _width;
    switch (direction) {
    case zoGlobal::Up:
        return y > 0 ? cell - _width : -1;
    case zoGlobal::Down:
        return y + 1 < _height ? cell + _width : -1;
    case zoGlobal::Left:
        return x > 0 ? cell - 1 : -1;
    default:
        return x + 1 < _width ? cell + 1 : -1;
    }
}

// Two adjacent tiles get the same index for the side they share, which is what lets a toggle act
// for both. On a board 3 wide and 2 high, the lower side of tile 1 and the upper side of tile 4
// are both 4, and the right side of tile 0 and the left side of tile 1 are both 10.
int LoopGrower::SideOf(int cell, int direction) const {
    const int x = cell % _width;
    const int y = cell / _width;
    switch (direction) {
    case zoGlobal::Up:
        return x + y * _width;
    case zoGlobal::Down:
        return x + (y + 1) * _width;
    case zoGlobal::Left:
        return _width * (_height + 1) + y * (_width + 1) + x;
    default:
        return _width * (_height + 1) + y * (_width + 1) + x + 1;
    }
}

// How many of the tile's four corners touch a drawn side.
int LoopGrower::CornerTouchCount(int cell) const {
    const int x = cell % _width;
    const int y = cell / _width;
    int count = 0;
    for (int cy = y; cy <= y + 1; ++cy) {
        for (int cx = x; cx <= x + 1; ++cx) {
            bool touched = false;
            const int horizontalBase = cy * _width;
            // Up to four sides meet at a corner: left, right, above and below. Each guard skips a
            // side that would lie off the board, where the index would name an unrelated side or
            // fall outside the vector.
            if (cx > 0 && _drawn[horizontalBase + cx - 1])
                touched = true;
            if (cx < _width && _drawn[horizontalBase + cx])
                touched = true;
            const int verticalBase = _width * (_height + 1);
            if (cy > 0 && _drawn[verticalBase + (cy - 1) * (_width + 1) + cx])
                touched = true;
            if (cy < _height && _drawn[verticalBase + cy * (_width + 1) + cx])
                touched = true;
            if (touched)
                ++count;
        }
    }
    return count;
}

// Toggling erases the side shared with a grown neighbour and draws the others. One tile has 4
// drawn sides; adding the tile beside it removes 1 and adds 3, leaving a loop of 6.
void LoopGrower::ExpandInto(int cell) {
    for (int d = 0; d < 4; ++d) {
        const int side = SideOf(cell, d);
        _drawn[side] = !_drawn[side];
    }
    _inside[cell] = !_inside[cell];
    auto update = [this](int c) {
        int n = 0;
        for (int d = 0; d < 4; ++d)
            n += _drawn[SideOf(c, d)] ? 1 : 0;
        _target[c] = n;
    };
    // Only this tile and its direct neighbours border the toggled sides, so recounting these keeps
    // _target right for the whole board.
    update(cell);
    for (int d = 0; d < 4; ++d) {
        const int neighbour = Neighbour(cell, d);
        if (neighbour >= 0)
            update(neighbour);
    }
}

// The corner test matters as well as the count: a tile diagonal to a grown one has no drawn side,
// but starting there would make two loops meet at a point.
bool LoopGrower::CanStartHere(int cell) const {
    return _allowed[cell] && _target[cell] == 0 && CornerTouchCount(cell) == 0;
}

// The direction leads from the grown tile to this one, so the shared side is on the opposite side
// of this tile. It must be drawn, meaning that the boundary runs between the two.
LoopGrower::Desirability LoopGrower::CanExpandInto(int cell, int direction) const {
    if (!_allowed[cell] || !_drawn[SideOf(cell, zoGlobal::OpositeSide(direction))])
        return CANT_EXPAND;
    const int n = _target[cell];
    const int c = CornerTouchCount(cell);
    // Only the shared side and its two ends are touched, so the loop bulges outwards. A third
    // touched corner would mean that another stretch of boundary meets this tile there, and
    // growing would pinch the loops together.
    if (n == 1 && c == 2)
        return HIGH_DESIRABILITY;
    // Two sides in an L touch three corners, and three sides touch all four; filling either keeps
    // the loop simple. Two opposite sides also touch four corners, but are refused because filling
    // the gap would join boundaries across it. Four drawn sides, an enclosed hole, are refused
    // too.
    if ((n == 2 && c == 3) || (n == 3 && c == 4))
        return LOW_DESIRABILITY;
    return CANT_EXPAND;
}

LoopGrower::Desirability LoopGrower::CanExpandOutOf(int cell) const {
    if (!_inside[cell])
        return CANT_EXPAND;
    Desirability best = CANT_EXPAND;
    for (int d = 0; d < 4; ++d) {
        const int neighbour = Neighbour(cell, d);
        // The enum values rise with desirability, so the maximum is the best option among the
        // neighbours.
        if (neighbour >= 0)
            best = std::max(best, CanExpandInto(neighbour, d));
    }
    return best;
}

// Expects a tile that CanExpandOutOf has just rated above CANT_EXPAND; otherwise it logs and
// changes nothing. The lists hold directions, at most four in total.
void LoopGrower::ExpandOutwards(int cell) {
    int high[4];
    int low[4];
    int numHigh = 0;
    int numLow = 0;
    for (int d = 0; d < 4; ++d) {
        const int neighbour = Neighbour(cell, d);
        if (neighbour < 0)
            continue;
        const Desirability desirability = CanExpandInto(neighbour, d);
        if (desirability == HIGH_DESIRABILITY)
            high[numHigh++] = d;
        if (desirability == LOW_DESIRABILITY)
            low[numLow++] = d;
    }
    if (numHigh == 0 && numLow == 0) {
        engine::Log::Error(
            "Generate_ExpandOutwards called on tile with no expandable options - should never happen");
        return;
    }
    ExpandInto(Neighbour(cell, GameGridGenerator::ChooseByDesirability(high, numHigh, low, numLow)));
}

// A depth that is zero, negative or not finite leaves just the start tiles. An empty board or mask
// returns 0 before any random draw.
int LoopGrower::Grow(float generateDepth, int numPaths) {
    const int numCells = _width * _height;
    if (numCells == 0)
        return 0;
    std::vector<int> starts;
    for (int cell = 0; cell < numCells; ++cell) {
        if (_allowed[cell])
            starts.push_back(cell);
    }
    if (starts.empty())
        return 0;
    const int numStarts = static_cast<int>(starts.size());
    for (int loop = 0; loop < std::max(numPaths, 1); ++loop) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            // On a whole board the list index equals the tile number, so the mask does not alter
            // the draw. Ten unsuitable picks abandon this loop, so fewer than numPaths may start.
            const int cell = starts[engine::Random::Range(0, numStarts)];
            if (CanStartHere(cell)) {
                ExpandInto(cell);
                ++_numLoops;
                break;
            }
        }
    }
    // Growth ends by itself once no tile can expand, so a huge depth only needs to be finite.
    const int depth = std::isfinite(generateDepth) && generateDepth > 0
                          ? static_cast<int>(std::min(generateDepth, static_cast<float>(4 * numCells + 4)))
                          : 0;
    std::vector<int> high;
    std::vector<int> low;
    for (int step = 0; step < depth; ++step) {
        high.clear();
        low.clear();
        // Rated afresh at each step, because absorbing one tile changes what its surroundings
        // allow.
        for (int cell = 0; cell < numCells; ++cell) {
            const Desirability desirability = CanExpandOutOf(cell);
            if (desirability == HIGH_DESIRABILITY)
                high.push_back(cell);
            if (desirability == LOW_DESIRABILITY)
                low.push_back(cell);
        }
        if (high.empty() && low.empty()) {
            engine::Log::Info("No Valid tiles to continue expansion - depth: " + std::to_string(step) +
                              " out of " + std::to_string(depth));
            break;
        }
        // This choice yields a tile; ExpandOutwards then makes a second choice, of the direction.
        ExpandOutwards(GameGridGenerator::ChooseByDesirability(high.data(), static_cast<int>(high.size()),
                                                               low.data(), static_cast<int>(low.size())));
    }
    return _numLoops;
}

GameGridData LoopGrower::ToLevel() const {
    GameGridData level(_width, _height);
    level.NumPathsNeeded = _numLoops;
    // A corner stays in play if even one allowed tile touches it, so all allowed tiles are marked
    // before any cell is filled in.
    std::vector<bool> cornerInPlay((_width + 1) * (_height + 1), false);
    for (int cell = 0; cell < _width * _height; ++cell) {
        if (!_allowed[cell])
            continue;
        const int x = cell % _width;
        const int y = cell / _width;
        for (int corner : {x + y * (_width + 1), x + 1 + y * (_width + 1), x + (y + 1) * (_width + 1),
                           x + 1 + (y + 1) * (_width + 1)}) {
            cornerInPlay[corner] = true;
        }
    }
    for (int cell = 0; cell < _width * _height; ++cell) {
        GameGridDataCell& data = level.Cells[cell];
        // A tile outside the mask can still border a loop, so its count is stored even though its
        // number is hidden.
        data.TargetValue = _target[cell];
        data.NumberIsVisible = _allowed[cell];
        for (int d = 0; d < 4; ++d)
            data.SideShouldBeFilled[d] = _drawn[SideOf(cell, d)];
        const int x = cell % _width;
        const int y = cell / _width;
        const int corners[4] = {x + y * (_width + 1), x + 1 + y * (_width + 1), x + (y + 1) * (_width + 1),
                                x + 1 + (y + 1) * (_width + 1)};
        for (int k = 0; k < 4; ++k)
            data.DisabledCorners[k] = !cornerInPlay[corners[k]];
    }
    return level;
}
