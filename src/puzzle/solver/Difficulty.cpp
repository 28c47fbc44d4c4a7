// Grades a level by running ever stronger deduction families until one decides every side.
#include "puzzle/solver/Difficulty.h"

#include "puzzle/solver/Deductions.h"
#include "puzzle/solver/Solver.h"
#include "puzzle/solver/SolverBoard.h"

namespace {

// Each set contains the weaker ones, so moving up a grade never loses a rule. The default also
// covers Expert, which has no family of its own.
unsigned FamiliesFor(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return DEDUCE_LOCAL;
    case Difficulty::Normal:
        return DEDUCE_LOCAL | DEDUCE_LOOP;
    default:
        return DEDUCE_LOCAL | DEDUCE_LOOP | DEDUCE_TRIAL;
    }
}

// Reasons with each family set in turn, keeping what the weaker ones found.
std::optional<Difficulty> WeakestFinishingGrade(const SolverBoard& board, Difficulty upTo) {
    if (!board.IsFeasible())
        return std::nullopt;
    // One object serves all grades, so the work limit is shared between them rather than granted
    // anew.
    Deductions rules(board);
    rules.SetWorkLimit(Solver::DefaultWorkLimit);
    SolverState state;
    // False covers both a contradiction and an exhausted budget; either way no grade can be given.
    if (!rules.Start(state, DEDUCE_LOCAL))
        return std::nullopt;
    for (Difficulty grade : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        if (static_cast<int>(grade) > static_cast<int>(upTo))
            break;
        if (!rules.Propagate(state, FamiliesFor(grade)))
            return std::nullopt;
        // Grades rise through the loop, so the first to leave nothing unknown is the weakest.
        if (state.NumUnknown == 0) {
            std::vector<uint8_t> drawn(state.Sides.size());
            for (size_t i = 0; i < drawn.size(); ++i)
                drawn[i] = state.Sides[i] == SIDE_ON ? 1 : 0;
            // The finished drawing is tested against the board itself before the grade is
            // returned.
            return board.IsSolution(drawn) ? std::optional<Difficulty>(grade) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

const char* DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return "easy";
    case Difficulty::Normal:
        return "normal";
    case Difficulty::Hard:
        return "hard";
    case Difficulty::Expert:
        return "expert";
    }
    // Reached only by a value outside the enum.
    return "expert";
}

// The match is exact and case-sensitive: "hard" is accepted, "Hard" is not.
std::optional<Difficulty> ParseDifficulty(std::string_view text) {
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) {
        if (text == DifficultyName(d))
            return d;
    }
    return std::nullopt;
}

bool SolvesWithoutSearch(const GameGridData& level, Difficulty upTo) {
    if (upTo == Difficulty::Expert)
        return false;
    return WeakestFinishingGrade(SolverBoard(level), upTo).has_value();
}

std::optional<Difficulty> GradeDifficulty(const GameGridData& level) {
    const SolverBoard board(level);
    // Sound reasoning that decides every side leaves exactly one solution, so no count is needed.
    if (auto grade = WeakestFinishingGrade(board, Difficulty::Hard))
        return grade;
    // No grade so far may mean no solution, an exhausted budget or a level needing search, and the
    // count tells these apart. Two is a sufficient target, since a second solution already rules
    // out uniqueness.
    if (!Solver(level).Count(2).IsUnique())
        return std::nullopt;
    return Difficulty::Expert;
}
