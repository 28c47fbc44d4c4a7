// Grades a level by reasoning with ever more families, keeping what the weaker ones found.
#include "puzzle/solver/Grade.h"

#include "puzzle/solver/Reasoner.h"
#include "puzzle/solver/Solver.h"

namespace {

// Indexed by the Grade value, so the order must match the enum.
constexpr const char* Names[NumGrades] = {"easy", "normal", "tricky", "hard", "expert"};

} // namespace

const char* GradeName(Grade grade) {
    const int index = static_cast<int>(grade);
    return index >= 0 && index < NumGrades ? Names[index] : "expert";
}

std::optional<Grade> ParseGrade(std::string_view text) {
    for (int i = 0; i < NumGrades; ++i) {
        if (text == Names[i])
            return static_cast<Grade>(i);
    }
    return std::nullopt;
}

// Gives the upper bound of each grade. GradeOfFamily relies on these bounds rising with the grade
// and on RuleFamily being ordered from weakest to strongest.
RuleFamily GradeFamilies(Grade grade) {
    switch (grade) {
    case Grade::Easy:
        return RuleFamily::NoCutOff;
    case Grade::Normal:
        return RuleFamily::CornerLines;
    case Grade::Tricky:
        return RuleFamily::NumberPairs;
    case Grade::Hard:
        return RuleFamily::Trial;
    case Grade::Expert:
        break;
    }
    return RuleFamily::Search;
}

// Takes the first grade whose bound covers the family: NoCutOff gives Easy, while a family just
// above it gives Normal.
Grade GradeOfFamily(RuleFamily family) {
    for (int i = 0; i < NumGrades; ++i) {
        const Grade grade = static_cast<Grade>(i);
        if (family <= GradeFamilies(grade))
            return grade;
    }
    return Grade::Expert;
}

// Raises the allowed family step by step on one state, so sides decided by weaker families stay
// decided. The first family at which no side is open is the answer.
std::optional<RuleFamily> HardestFamilyNeeded(const GameGridData& level) {
    const SolverBoard board(level);
    Reasoner reasoner(board);
    ReasonState state;
    if (!reasoner.Load(state, {}))
        return std::nullopt;
    for (int f = 0; f < static_cast<int>(RuleFamily::Search); ++f) {
        const RuleFamily family = static_cast<RuleFamily>(f);
        // Everything is queued again so that the newly allowed family also looks at places where
        // the weaker ones had found nothing.
        reasoner.QueueEverything();
        // A false result has two meanings: with the work used up the level counts as needing
        // search, otherwise it is contradictory and gets no family.
        if (!reasoner.Propagate(state, family))
            return reasoner.OutOfWork() ? std::optional<RuleFamily>(RuleFamily::Search) : std::nullopt;
        if (state.NumUnknown == 0) {
            std::vector<uint8_t> drawn(state.Sides.size());
            for (size_t i = 0; i < drawn.size(); ++i)
                drawn[i] = state.Sides[i] == SIDE_ON ? 1 : 0;
            // Having no open sides is not taken as proof; the finished drawing is checked against
            // the board as a whole.
            return board.IsSolution(drawn) ? std::optional<RuleFamily>(family) : std::nullopt;
        }
    }
    return RuleFamily::Search;
}

RuleFamily ReasoningProfile::Hardest() const {
    if (!Finished)
        return RuleFamily::Search;
    int hardest = 0;
    // Runs upwards, so the last family with a use is the strongest one.
    for (int f = 0; f < NumRuleFamilies; ++f)
        hardest = Uses[f] > 0 ? f : hardest;
    return static_cast<RuleFamily>(hardest);
}

// Alternates between running Counting to a standstill and one look by the weakest other family
// that finds a step. Every early return leaves Finished false, which Hardest reports as Search.
ReasoningProfile ProfileReasoning(const GameGridData& level) {
    ReasoningProfile profile;
    const SolverBoard board(level);
    Reasoner reasoner(board);
    ReasonState state;
    if (!reasoner.Load(state, {})) {
        profile.Contradiction = true;
        return profile;
    }
    const int before = state.NumUnknown;
    if (!reasoner.Propagate(state, RuleFamily::Counting)) {
        profile.Contradiction = !reasoner.OutOfWork();
        return profile;
    }
    profile.Uses[0] = 1;
    profile.Sides[0] = before - state.NumUnknown;
    while (state.NumUnknown > 0) {
        bool progressed = false;
        // Starts again at family 1 after each success, so a stronger family is used only when all
        // weaker ones find nothing in the current state.
        for (int f = 1; f < static_cast<int>(RuleFamily::Search) && !progressed; ++f) {
            const auto steps = reasoner.StepsOf(state, static_cast<RuleFamily>(f), SIDE_UNKNOWN, false);
            if (steps.empty())
                continue;
            ++profile.Uses[f];
            for (const ReasonStep& step : steps) {
                // Skips sides already decided, so that one named by several steps of the same look
                // is counted once.
                if (state.Sides[step.Side] != SIDE_UNKNOWN)
                    continue;
                ++profile.Sides[f];
                if (!reasoner.Set(state, step.Side, step.Value)) {
                    profile.Contradiction = true;
                    return profile;
                }
            }
            progressed = true;
        }
        if (!progressed)
            return profile;
        const int unknown = state.NumUnknown;
        if (!reasoner.Propagate(state, RuleFamily::Counting)) {
            profile.Contradiction = !reasoner.OutOfWork();
            return profile;
        }
        // The drop in open sides over this run is what Counting decided, credited to index 0.
        profile.Sides[0] += unknown - state.NumUnknown;
    }
    std::vector<uint8_t> drawn(state.Sides.size());
    for (size_t i = 0; i < drawn.size(); ++i)
        drawn[i] = state.Sides[i] == SIDE_ON ? 1 : 0;
    profile.Finished = board.IsSolution(drawn);
    profile.Contradiction = !profile.Finished;
    return profile;
}

// The indices come out ascending because the sides are scanned in order. The list is filled before
// the final check, so it is meaningful only when the result is true.
bool ReasonedSolution(const GameGridData& level, std::vector<int>& solution) {
    const SolverBoard board(level);
    Reasoner reasoner(board);
    ReasonState state;
    solution.clear();
    if (!reasoner.Load(state, {}) || !reasoner.Propagate(state, RuleFamily::Trial) || state.NumUnknown > 0)
        return false;
    std::vector<uint8_t> drawn(state.Sides.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        drawn[i] = state.Sides[i] == SIDE_ON ? 1 : 0;
        if (drawn[i])
            solution.push_back(static_cast<int>(i));
    }
    return board.IsSolution(drawn);
}

// The solver runs only when reasoning stalled or ran out of work; the Search family alone does not
// show that there is exactly one solution.
std::optional<Grade> GradePuzzle(const GameGridData& level) {
    const auto family = HardestFamilyNeeded(level);
    if (!family)
        return std::nullopt;
    // Sound reasoning that decides every side leaves exactly one solution; search must count.
    if (*family == RuleFamily::Search && !Solver(level).Count(2).IsUnique())
        return std::nullopt;
    return GradeOfFamily(*family);
}
