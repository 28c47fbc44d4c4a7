// Easy, then normal, then hard reasoning on one state.
#include "puzzle/solver/GradeRun.h"

#include "puzzle/solver/Solver.h"

namespace {

// One row per grade, indexed by the Difficulty value. Reason runs the rows in order on the shared
// _state, so each grade starts from the sides weaker ones settled; _next marks where a later call
// resumes, and _open turns false once a finish or a failure ends the run.
constexpr unsigned FamiliesOf[] = {DEDUCE_LOCAL, DEDUCE_LOCAL | DEDUCE_LOOP,
                                   DEDUCE_LOCAL | DEDUCE_LOOP | DEDUCE_TRIAL};

} // namespace

GradeRun::GradeRun(const GameGridData& level) : _board(level), _rules(_board) {
    _rules.SetWorkLimit(Solver::DefaultWorkLimit);
    _open = _board.IsFeasible() && _rules.Start(_state, DEDUCE_LOCAL);
}

std::optional<Difficulty> GradeRun::Reason(Difficulty upTo) {
    for (int g = _next; _open && g <= static_cast<int>(upTo) && g <= static_cast<int>(Difficulty::Hard);
         ++g) {
        // Advanced before propagating, so a later call does not repeat this grade.
        _next = g + 1;
        if (!_rules.Propagate(_state, FamiliesOf[g])) {
            _open = false;
            break;
        }
        if (_state.NumUnknown != 0)
            continue;
        _open = false;
        std::vector<uint8_t> drawn(_state.Sides.size());
        std::vector<int> sides;
        for (size_t i = 0; i < drawn.size(); ++i) {
            drawn[i] = _state.Sides[i] == SIDE_ON ? 1 : 0;
            if (drawn[i])
                sides.push_back(static_cast<int>(i));
        }
        // No side is unknown now, yet the whole drawing must still pass the board's check.
        if (!_board.IsSolution(drawn))
            break;
        _solution = std::move(sides);
        return static_cast<Difficulty>(g);
    }
    return std::nullopt;
}
