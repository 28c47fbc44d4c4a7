// Depth-first search over side choices with full reasoning at every node, copying the state to branch.
#include "puzzle/solver/Solver.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/Log.h"
#include "puzzle/solver/Deductions.h"
#include "puzzle/solver/SolverBoard.h"

namespace {

constexpr unsigned SearchFamilies = DEDUCE_LOCAL | DEDUCE_LOOP;
// The branch states are kept per depth; beyond this the search gives up rather than grow further.
constexpr size_t MaxStateMemory = size_t{256} << 20;
// Work allowed to the plain search before it starts over with root trials.
constexpr int64_t PlainSearchWork = 200'000;

class Search {
  public:
    Search(const SolverBoard& board, int limit, SolveResult& result)
        : _board(board), _rules(board), _limit(limit), _result(result) {
        _stateBytes = board.NumSides() + 4 * static_cast<size_t>(board.NumCells()) + 10 * board.NumCorners();
        _copyCost = static_cast<int64_t>(_stateBytes / 64) + 1;
    }

    // Plain search first; a level that takes it long gets one round of trials at the root, which
    // costs more up front but keeps wide open levels from thrashing.
    void Run(int64_t workLimit) {
        _states.resize(1);
        _rules.SetWorkLimit(std::min(workLimit, PlainSearchWork));
        if (_rules.Start(_states[0], SearchFamilies))
            Explore(0);
        if (_rules.OutOfWork() && workLimit > PlainSearchWork) {
            _result = SolveResult();
            _rules.SetWorkLimit(workLimit);
            if (_rules.Start(_states[0], SearchFamilies | DEDUCE_TRIAL))
                Explore(0);
        }
        if (_rules.OutOfWork())
            _result.GaveUp = true;
        _result.Work = _rules.Work();
    }

  private:
    // The most constrained open side: one of the numbered tile with the fewest ways left to meet its
    // number, since a wrong choice there fails soonest; else one at the end of a drawn chain with
    // the fewest ways on; else the first open side.
    int ChooseSide(const SolverState& s) const {
        static constexpr int Ways[5][5] = {
            {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};
        int best = -1;
        int bestWays = 1000;
        for (int cell : _board.ClueCells()) {
            const int unknown = s.CellUnknown[cell];
            const int need = _board.Clue(cell) - s.CellOn[cell];
            if (unknown < 2 || need <= 0 || need >= unknown)
                continue;
            const int ways = Ways[unknown][need];
            if (ways >= bestWays)
                continue;
            for (int side : _board.CellSides(cell)) {
                if (s.Sides[side] == SIDE_UNKNOWN) {
                    best = side;
                    bestWays = ways;
                    break;
                }
            }
            if (bestWays == 2)
                return best;
        }
        if (best >= 0)
            return best;
        int bestUnknown = 5;
        for (int corner = 0; corner < _board.NumCorners(); ++corner) {
            if (s.CornerOn[corner] != 1 || s.CornerUnknown[corner] >= bestUnknown)
                continue;
            for (int side : _board.CornerSides(corner)) {
                if (side >= 0 && s.Sides[side] == SIDE_UNKNOWN) {
                    best = side;
                    bestUnknown = s.CornerUnknown[corner];
                    break;
                }
            }
            if (bestUnknown == 2)
                return best;
        }
        if (best >= 0)
            return best;
        for (int side = 0; side < _board.NumSides(); ++side) {
            if (s.Sides[side] == SIDE_UNKNOWN)
                return side;
        }
        return -1;
    }

    // Returns false once the search should stop (limit reached or out of work).
    bool Explore(size_t depth) {
        if (_states.size() <= depth + 1) {
            if ((depth + 2) * _stateBytes > MaxStateMemory)
                return Stop();
            _states.resize(depth + 2);
        }
        while (true) {
            SolverState& s = _states[depth];
            if (s.NumUnknown == 0)
                return Record(s);
            const int side = ChooseSide(s);
            SolverState& child = _states[depth + 1];
            child = s;
            _rules.AddWork(_copyCost);
            if (_rules.Set(child, side, SIDE_ON) && _rules.Propagate(child, SearchFamilies)) {
                if (!Explore(depth + 1))
                    return false;
            }
            if (_rules.OutOfWork())
                return Stop();
            // The same node continues as the other branch.
            SolverState& again = _states[depth];
            if (!_rules.Set(again, side, SIDE_OFF) || !_rules.Propagate(again, SearchFamilies)) {
                return !_rules.OutOfWork() || Stop();
            }
        }
    }

    bool Record(const SolverState& s) {
        std::vector<uint8_t> drawn(s.Sides.size());
        std::vector<int> sides;
        for (size_t i = 0; i < s.Sides.size(); ++i) {
            drawn[i] = s.Sides[i] == SIDE_ON ? 1 : 0;
            if (drawn[i])
                sides.push_back(static_cast<int>(i));
        }
        // The reasoning has checked every rule on the way; checking again from scratch keeps a fault
        // in it from ever inventing a solution.
        if (!_board.IsSolution(drawn)) {
            engine::Log::Error("Solver reached a drawing that breaks the rules - should never happen");
            return true;
        }
        _result.Solutions.push_back(std::move(sides));
        ++_result.NumSolutions;
        return _result.NumSolutions < _limit;
    }

    bool Stop() {
        _result.GaveUp = true;
        return false;
    }

    const SolverBoard& _board;
    Deductions _rules;
    int _limit;
    SolveResult& _result;
    std::vector<SolverState> _states;
    size_t _stateBytes = 1;
    int64_t _copyCost = 1;
};

} // namespace

Solver::Solver(const GameGridData& level) : _board(std::make_unique<SolverBoard>(level)) {}

Solver::~Solver() = default;

SolveResult Solver::Count(int limit, int64_t workLimit) const {
    SolveResult result;
    Search search(*_board, limit < 1 ? 1 : limit, result);
    search.Run(workLimit);
    return result;
}

SolveResult CountSolutions(const GameGridData& level, int limit) {
    return Solver(level).Count(limit);
}
