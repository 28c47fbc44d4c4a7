// Builds the solver's incidence tables from a level and checks finished drawings.
#include "puzzle/solver/SolverBoard.h"

#include <string>

#include "engine/base/Log.h"

namespace {

// Translates a level into index tables linking tiles, sides and corners, then uses them to judge
// complete drawings. Horizontal sides are numbered first, row by row, and vertical ones follow.
// The constructor fills the links, then reduces the level's flags to clues and fixed sides,
// recording contradictions in _feasible. IsSolution relies on those tables alone and not on any
// deduction, so it can serve as an independent check. Link lists are packed from the front, with
// -1 marking the unused entries.
void AddUnique(std::array<int, 4>& list, int value) {
    for (int& entry : list) {
        if (entry == value)
            return;
        if (entry < 0) {
            entry = value;
            return;
        }
    }
}

} // namespace

SolverBoard::SolverBoard(const GameGridData& level) : _numPaths(level.NumPathsNeeded) {
    // Leaves before any table is sized; with _feasible false, IsSolution rejects every drawing
    // before it indexes anything.
    if (level.Width <= 0 || level.Height <= 0 || level.Width > MaxGridSide || level.Height > MaxGridSide) {
        engine::Log::Error("Solver given a board of invalid size: " + std::to_string(level.Width) + " x " +
                           std::to_string(level.Height));
        _feasible = false;
        return;
    }
    _width = level.Width;
    _height = level.Height;
    const int w = _width;
    const int h = _height;
    _numCells = w * h;
    _numCorners = (w + 1) * (h + 1);
    // A 3 x 2 board has 12 corners and 3 * 3 + 2 * 4 = 17 sides, with 0 to 8 horizontal and 9 to
    // 16 vertical.
    _numSides = w * (h + 1) + h * (w + 1);
    if (_numPaths < 1)
        _feasible = false;

    _cellSides.resize(_numCells);
    _cellCorners.resize(_numCells);
    _sideCorners.resize(_numSides);
    _sideCells.assign(_numSides, {-1, -1});
    _cornerSides.assign(_numCorners, {-1, -1, -1, -1});
    _cornerCells.assign(_numCorners, {-1, -1, -1, -1});
    _clues.assign(_numCells, NoClue);
    _fixed.assign(_numSides, SIDE_UNKNOWN);

    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int cell = x + y * w;
            const int up = x + y * w;
            const int down = x + (y + 1) * w;
            // On a 3 x 2 board, tile 4 (x = 1, y = 1) has up 4, down 7, left 9 + 4 + 1 = 14 and
            // right 15, with corners 5, 6, 9 and 10. Neighbouring tiles compute the same index for
            // the side they share.
            const int left = w * (h + 1) + y * (w + 1) + x;
            const int right = left + 1;
            const int tl = x + y * (w + 1);
            const int tr = tl + 1;
            const int bl = x + (y + 1) * (w + 1);
            const int br = bl + 1;
            _cellSides[cell] = {up, down, left, right};
            _cellCorners[cell] = {tl, tr, bl, br};
            _sideCorners[up] = {tl, tr};
            _sideCorners[down] = {bl, br};
            _sideCorners[left] = {tl, bl};
            _sideCorners[right] = {tr, br};
            // Entry 0 is the tile above or left of the side and entry 1 the tile below or right;
            // the one beyond the board's edge stays -1.
            _sideCells[up][1] = cell;
            _sideCells[down][0] = cell;
            _sideCells[left][1] = cell;
            _sideCells[right][0] = cell;
            for (int corner : _cellCorners[cell])
                AddUnique(_cornerCells[corner], cell);
        }
    }
    // Going through sides in ascending order lists each corner's sides in ascending order too. The
    // search takes the first open side from this list, so the order affects which branch it tries
    // first.
    for (int side = 0; side < _numSides; ++side) {
        for (int corner : _sideCorners[side])
            AddUnique(_cornerSides[corner], side);
    }

    const int numCellsGiven = static_cast<int>(level.Cells.size());
    if (numCellsGiven != _numCells) {
        engine::Log::Warning("Solver given " + std::to_string(numCellsGiven) + " cells for a board of " +
                             std::to_string(_numCells) + " tiles");
    }
    std::vector<bool> permanent(_numSides, false);
    std::vector<bool> disabled(_numCorners, false);
    // Later tiles overwrite shared entries, as the board build does.
    for (int cell = 0; cell < _numCells && cell < numCellsGiven; ++cell) {
        const GameGridDataCell& data = level.Cells[cell];
        // Both loops depend on the level's slot order matching the tables: up, down, left, right
        // for sides and top left, top right, bottom left, bottom right for corners. Between tiles
        // 0 and 1, tile 1's left flag replaces tile 0's right flag, even when it is false.
        for (int d = 0; d < 4; ++d)
            permanent[_cellSides[cell][d]] = data.PermanentlyFilled[d];
        for (int k = 0; k < 4; ++k)
            disabled[_cellCorners[cell][k]] = data.DisabledCorners[k];
        if (data.NumberIsVisible) {
            // A visible number outside 0 to 4 stays in the clue list instead of being treated as
            // hidden.
            const bool valid = data.TargetValue >= 0 && data.TargetValue <= 4;
            _clues[cell] = valid ? data.TargetValue : ImpossibleClue;
            _clueCells.push_back(cell);
        }
    }
    for (int side = 0; side < _numSides; ++side) {
        // One disabled corner is enough to rule a side out, so a permanent side touching one is a
        // contradiction.
        const bool atDisabled = disabled[_sideCorners[side][0]] || disabled[_sideCorners[side][1]];
        if (permanent[side] && atDisabled)
            _feasible = false;
        if (permanent[side]) {
            _fixed[side] = SIDE_ON;
        } else if (atDisabled) {
            _fixed[side] = SIDE_OFF;
        }
    }
}

// Gives -1 when no side joins the corners. They must be different, since every side at cornerA
// also has cornerA as an end.
int SolverBoard::SideBetween(int cornerA, int cornerB) const {
    for (int side : _cornerSides[cornerA]) {
        if (side < 0)
            break;
        if (_sideCorners[side][0] == cornerB || _sideCorners[side][1] == cornerB)
            return side;
    }
    return -1;
}

bool SolverBoard::IsSolution(const std::vector<uint8_t>& drawn) const {
    if (!_feasible || static_cast<int>(drawn.size()) != _numSides)
        return false;
    for (int side = 0; side < _numSides; ++side) {
        if (_fixed[side] == SIDE_ON && !drawn[side])
            return false;
        if (_fixed[side] == SIDE_OFF && drawn[side])
            return false;
    }
    for (int cell : _clueCells) {
        int count = 0;
        for (int side : _cellSides[cell])
            count += drawn[side] ? 1 : 0;
        if (count != _clues[cell])
            return false;
    }
    int drawnCorners = 0;
    for (int corner = 0; corner < _numCorners; ++corner) {
        int count = 0;
        for (int side : _cornerSides[corner]) {
            if (side >= 0 && drawn[side])
                ++count;
        }
        // One drawn side would be a loose end, and three or four a branch or crossing. The walk
        // below needs exactly two to have a single way onward.
        if (count != 0 && count != 2)
            return false;
        if (count == 2)
            ++drawnCorners;
    }
    if (drawnCorners == 0)
        return false;
    // Every touched corner has two drawn sides, so the drawing falls apart into closed loops: count them.
    std::vector<bool> seen(_numCorners, false);
    int loops = 0;
    // Each unseen corner with a drawn side starts a new loop, and the walk marks that whole loop,
    // so it is counted once. On a 1 x 1 board with all sides drawn, the walk visits corners 0, 1,
    // 3, 2 and returns to 0, giving one loop.
    for (int start = 0; start < _numCorners; ++start) {
        if (seen[start])
            continue;
        int firstSide = -1;
        for (int side : _cornerSides[start]) {
            if (side >= 0 && drawn[side]) {
                firstSide = side;
                break;
            }
        }
        if (firstSide < 0)
            continue;
        ++loops;
        int corner = start;
        int side = firstSide;
        while (!seen[corner]) {
            seen[corner] = true;
            const int next = _sideCorners[side][0] == corner ? _sideCorners[side][1] : _sideCorners[side][0];
            int nextSide = -1;
            // Leaving by the drawn side other than the one just used stops the walk from turning
            // back.
            for (int s : _cornerSides[next]) {
                if (s >= 0 && s != side && drawn[s])
                    nextSide = s;
            }
            corner = next;
            side = nextSide;
        }
    }
    // The count must match exactly, so extra separate loops fail just as missing ones do.
    return loops == _numPaths;
}
