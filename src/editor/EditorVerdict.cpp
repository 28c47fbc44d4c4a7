// The live verdict and the number operations, on the solver.
#include "editor/EditorVerdict.h"

#include "puzzle/solver/Deductions.h"
#include "puzzle/solver/MakeUnique.h"
#include "puzzle/solver/MinimalGenerator.h"
#include "puzzle/solver/Solver.h"
#include "puzzle/solver/SolverBoard.h"

#include <algorithm>

namespace editor {

namespace {

// GaveUp is tested first because a search cut short has only a partial count: one solution found
// so far does not prove that there is no second.
SolutionCount CountOf(const SolveResult& result) {
    if (result.GaveUp) {
        return SolutionCount::Undecided;
    }
    return result.NumSolutions == 0   ? SolutionCount::None
           : result.NumSolutions == 1 ? SolutionCount::One
                                      : SolutionCount::Several;
}

// Looking for two solutions is enough, since a second one already disproves uniqueness. No work
// limit is passed, unlike in JudgeLevel, so the number operations are not held to the live budget.
bool IsUnique(const GameGridData& level) {
    return Solver(level).Count(2).IsUnique();
}

bool AllCornersInPlay(const GameGridDataCell& cell) {
    return std::none_of(cell.DisabledCorners.begin(), cell.DisabledCorners.end(), [](bool d) { return d; });
}

} // namespace

// The grade is appended only when one is set, so a unique verdict without a grade still reads
// "unique".
std::string EditorVerdict::Describe() const {
    switch (Count) {
    case SolutionCount::None:
        return "no solution";
    case SolutionCount::One:
        return Grade ? std::string("unique, ") + GradeName(*Grade) : "unique";
    case SolutionCount::Several:
        return "2+ solutions";
    case SolutionCount::Undecided:
        return "undecided";
    }
    return "";
}

// A 7 by 7 board gets 49 * 1,800 = 88,200. From 556 tiles on, the product passes 1,000,000 and the
// cap applies. An empty level counts as one tile, so the limit stays above zero.
int64_t EditorVerdict::LiveWorkLimit(const GameGridData& level) {
    return std::min(MaxLiveWork,
                    LiveWorkPerTile * std::max<int64_t>(1, static_cast<int64_t>(level.Cells.size())));
}

// Counts the solutions within the limit and grades the level only if the count settles on one. A
// zero or negative workLimit selects the live limit.
EditorVerdict JudgeLevel(const GameGridData& level, int64_t workLimit) {
    if (workLimit <= 0) {
        workLimit = EditorVerdict::LiveWorkLimit(level);
    }
    EditorVerdict verdict;
    verdict.ShownNumbers = static_cast<int>(std::count_if(
        level.Cells.begin(), level.Cells.end(), [](const GameGridDataCell& c) { return c.NumberIsVisible; }));
    verdict.Count = CountOf(Solver(level).Count(2, workLimit));
    if (verdict.IsUnique()) {
        // The count has shown the level unique, so reasoning that stops short only means search.
        const std::optional<RuleFamily> family = HardestFamilyNeeded(level);
        verdict.Grade = GradeOfFamily(family.value_or(RuleFamily::Search));
    }
    return verdict;
}

// A shown number can only rule solutions out, so hiding one cannot make an ambiguous level unique;
// such a level is refused at once. Otherwise a copy is reduced and compared with the original list
// of shown numbers, and the caller's level stays untouched.
std::optional<std::vector<int>> NumbersNotNeeded(const GameGridData& level) {
    if (!IsUnique(level)) {
        return std::nullopt;
    }
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(level.Cells.size()); ++i) {
        if (level.Cells[static_cast<size_t>(i)].NumberIsVisible) {
            order.push_back(i);
        }
    }
    GameGridData reduced = level;
    HideNumbers(reduced, order, std::nullopt);
    // The order list was filled by rising index, so the result is ascending as well.
    std::vector<int> hidden;
    for (int i : order) {
        if (!reduced.Cells[static_cast<size_t>(i)].NumberIsVisible) {
            hidden.push_back(i);
        }
    }
    return hidden;
}

// Works in three stages: settle the cases that need no search, try each candidate alone, then add
// numbers greedily and prune them. The caller's level is not changed; the result lists the cells
// to show.
std::optional<std::vector<int>> FewestNumbersForUniqueness(const GameGridData& level) {
    const SolveResult start = Solver(level).Count(2);
    if (start.IsUnique()) {
        return std::vector<int>{};
    }
    // Showing more numbers only adds constraints, so a level proven to have no solution cannot be
    // repaired. One whose count gave up goes on, because it may still become unique.
    if (!start.GaveUp && start.NumSolutions == 0) {
        return std::nullopt;
    }
    // A tile with a corner cut out never shows its number in play, so it cannot be a clue.
    std::vector<bool> candidate(level.Cells.size());
    for (size_t i = 0; i < level.Cells.size(); ++i) {
        candidate[i] = !level.Cells[i].NumberIsVisible && AllCornersInPlay(level.Cells[i]);
    }
    // One number is the fewest there can be; trying each is cheap next to a search over pairs.
    GameGridData shown = level;
    for (size_t i = 0; i < shown.Cells.size(); ++i) {
        if (candidate[i]) {
            shown.Cells[i].NumberIsVisible = true;
            if (IsUnique(shown)) {
                return std::vector<int>{static_cast<int>(i)};
            }
            // Hidden again before the next trial, so each candidate is tested alone and the greedy
            // stage starts from the level as given.
            shown.Cells[i].NumberIsVisible = false;
        }
    }
    // Greedy: show the first candidate whose count differs between two solutions found, until one
    // solution is left; then hide again every shown number that is not needed after all.
    const SolverBoard board(level);
    // Counts the cell's sides that lie in a solution, which is the number the tile would show for
    // it. With sides 3, 4, 9 and 12 and a solution holding 4 and 9, the count is 2. The binary
    // search needs the solution's sides in ascending order.
    auto countIn = [&](const std::vector<int>& solution, size_t cell) {
        int count = 0;
        for (int side : board.CellSides(static_cast<int>(cell))) {
            count += std::binary_search(solution.begin(), solution.end(), side) ? 1 : 0;
        }
        return count;
    };
    std::vector<int> added;
    while (true) {
        const SolveResult result = Solver(shown).Count(2);
        if (result.IsUnique()) {
            break;
        }
        if (!result.GaveUp && result.NumSolutions == 0) {
            return std::nullopt;
        }
        int pick = -1;
        if (result.Solutions.size() >= 2) {
            for (size_t i = 0; i < shown.Cells.size() && pick < 0; ++i) {
                // If the tile counts 1 in one solution and 3 in the other, its shown number can
                // match at most one of them, so showing it removes at least one. A tile with equal
                // counts might remove neither.
                if (candidate[i] && !shown.Cells[i].NumberIsVisible &&
                    countIn(result.Solutions[0], i) != countIn(result.Solutions[1], i)) {
                    pick = static_cast<int>(i);
                }
            }
        } else {
            // Out of budget: the first open side's tile, else any candidate still hidden.
            const int open = FirstHiddenTileBesideOpenSide(shown, DEDUCE_LOCAL | DEDUCE_LOOP);
            if (open >= 0 && candidate[static_cast<size_t>(open)]) {
                pick = open;
            }
            for (size_t i = 0; i < shown.Cells.size() && pick < 0; ++i) {
                if (candidate[i] && !shown.Cells[i].NumberIsVisible) {
                    pick = static_cast<int>(i);
                }
            }
        }
        if (pick < 0) {
            return std::nullopt;
        }
        shown.Cells[static_cast<size_t>(pick)].NumberIsVisible = true;
        added.push_back(pick);
    }
    // A number added later can make an earlier one superfluous, so each is hidden once more and
    // tested against those still shown. It comes back if uniqueness is lost or cannot be settled,
    // so the level stays unique after every step.
    std::vector<int> needed;
    for (int i : added) {
        shown.Cells[static_cast<size_t>(i)].NumberIsVisible = false;
        if (!IsUnique(shown)) {
            shown.Cells[static_cast<size_t>(i)].NumberIsVisible = true;
            needed.push_back(i);
        }
    }
    // The numbers were added in the order they were picked, so they are sorted into cell order
    // here.
    std::sort(needed.begin(), needed.end());
    return needed;
}

} // namespace editor
