// The reasoning rules of the solver, grouped into families by how much a player must see at once to
// use them. Grading names a puzzle after the weakest families that finish it without search.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/solver/DrawingState.h"
#include "puzzle/solver/SolverBoard.h"
#include "puzzle/solver/SolverState.h"

// The families, as bit flags:
//  LOCAL  One corner or one numbered tile at a time. A corner with two drawn sides loses the rest; a
//         corner with one drawn side and one open side draws it; a corner with one open side and
//         nothing drawn loses it. A numbered tile keeps only the ways of drawing its four sides that
//         meet its number and let each of its corners still end at 0 or 2 drawn sides; sides drawn
//         (or not) in every such way are decided. This covers zeros, forced counts, and the 3s and
//         1s at the board's corners and beside disabled corners.
//  LOOP   The drawing as a whole: a side that would close a loop while other drawn sides remain
//         outside it is not drawn when that loop would be the last one needed; once every needed
//         loop is closed, nothing else is drawn. Inside and outside: every tile lies inside or
//         outside the loops, a drawn side parts the two tiles it separates and an undrawn one joins
//         them, so two tiles already known to be on the same (or opposite) sides decide the side
//         between them. For one loop, the drawn sides and every number still short of sides must
//         stay connected through open sides.
//  TRIAL  One step of trial: suppose a side drawn (or not), reason with LOCAL and LOOP; when that
//         leads to a contradiction the other choice holds.
// Whatever the families, the state is checked as it changes: a corner past two sides, a number
// that can no longer be met, tiles forced both inside and outside, one loop too many or a last
// loop closed with drawn sides left outside are contradictions, and a finished drawing must have
// exactly the needed loops.
enum DeductionFamily : unsigned {
    DEDUCE_LOCAL = 1,
    DEDUCE_LOOP = 2,
    DEDUCE_TRIAL = 4,
};

class Deductions {
  public:
    // Units of work (side changes, rule checks, copied bytes / 64) after which reasoning stops and
    // reports itself out of budget. Deterministic, unlike a clock.
    static constexpr int64_t UnlimitedWork = INT64_MAX;

    explicit Deductions(const SolverBoard& board);

    // Fills state with the level's fixed sides and reasons with the given families. False when the
    // level has no solution (or the work ran out: see OutOfWork).
    bool Start(SolverState& state, unsigned families);

    // Decides one side; false on contradiction. Queues the rules the change touches.
    bool Set(SolverState& state, int side, SideState value);
    // Applies the families until nothing changes; false on contradiction or when out of work.
    bool Propagate(SolverState& state, unsigned families);

    void SetWorkLimit(int64_t limit) { _workLimit = limit; }
    int64_t Work() const { return _work; }
    void AddWork(int64_t units) { _work += units; }
    bool OutOfWork() const { return _work > _workLimit; }

    const SolverBoard& Board() const { return _board; }

  private:
    bool CheckCorner(SolverState& state, int corner);
    bool CheckCell(SolverState& state, int cell);
    // One pass of the LOOP family; sets changed when it decided something.
    bool ApplyLoopRule(SolverState& state, bool& changed);
    bool ApplyTrials(SolverState& state, bool& changed);
    bool ApplyColourRule(SolverState& state, bool& changed);
    bool CheckConnected(const SolverState& state);
    // Root of a tile's colour class, with the tile's parity relative to it.
    static int FindColour(SolverState& state, int cell, int& parity);
    bool JoinColours(SolverState& state, int cellA, int cellB, int different);
    bool DrainQueue(SolverState& state, bool local);
    void ClearQueue();
    bool Fail();

    const SolverBoard& _board;
    std::vector<int> _cornerQueue;
    std::vector<int> _cellQueue;
    std::vector<uint8_t> _cornerQueued;
    std::vector<uint8_t> _cellQueued;
    SolverState _trial;
    ConnectionFlood _flood;
    std::vector<int> _colourPending; // sides whose two tiles a join put in one colour class
    std::vector<int> _borderSides;
    int64_t _work = 0;
    int64_t _workLimit = UnlimitedWork;
};
