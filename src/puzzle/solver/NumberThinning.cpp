// Thinning the numbers of a grown level towards a wanted count at a wanted grade.
#include "puzzle/solver/NumberThinning.h"

#include <algorithm>

#include "puzzle/solver/GradeRun.h"
#include "puzzle/solver/Solver.h"

namespace {

// Numbers tried together at most: large enough that a board of many numbers needs few checks, small
// enough that a failed batch costs few more.
constexpr size_t MaxBatch = 32;

// GradeUpTo(level, Expert) for a level that has likely lost its uniqueness: one the loop rules do
// not finish is counted before the costlier trials run.
std::optional<Difficulty> ExpertOrWeaker(const GameGridData& level) {
    GradeRun run(level);
    if (const auto weak = run.Reason(Difficulty::Normal))
        return weak;
    if (!run.Open() || !Solver(level).Count(2).IsUnique())
        return std::nullopt;
    return run.Reason(Difficulty::Hard).value_or(Difficulty::Expert);
}

} // namespace

std::optional<Difficulty> GradeUpTo(const GameGridData& level, Difficulty upTo) {
    GradeRun run(level);
    if (const auto grade = run.Reason(upTo))
        return grade;
    if (upTo != Difficulty::Expert || !run.Open() || !Solver(level).Count(2).IsUnique())
        return std::nullopt;
    return Difficulty::Expert;
}

bool ThinNumbers(GameGridData& level, const std::vector<int>& order, std::optional<Difficulty> wantedGrade,
                 int wanted) {
    const Difficulty target = wantedGrade.value_or(Difficulty::Expert);
    const bool hasWeaker = wantedGrade && target != Difficulty::Easy;
    const auto weaker = hasWeaker ? static_cast<Difficulty>(static_cast<int>(target) - 1) : target;
    std::optional<Difficulty> grade = GradeUpTo(level, target);
    if (!grade)
        return false;
    std::vector<int> tiles;
    for (int cell : order) {
        if (cell >= 0 && cell < static_cast<int>(level.Cells.size()))
            tiles.push_back(cell);
    }
    int shown = level.CountShownNumbers();
    std::vector<int> hidden;
    const auto hide = [&](int cell, bool keep) {
        if (!keep) {
            level.Cells[cell].NumberIsVisible = true;
            return;
        }
        --shown;
        hidden.push_back(cell);
    };
    // Down to the wanted count with the reasoning of a weaker grade first, no stronger than the loop
    // rules: it is far cheaper than trials and search, and a level it finishes is also acceptable.
    // Numbers go in batches that grow while they pass; a batch that fails is split until the number
    // it cannot do without is found.
    Difficulty descent = hasWeaker ? weaker : target;
    if (static_cast<int>(descent) > static_cast<int>(Difficulty::Normal) &&
        static_cast<int>(*grade) <= static_cast<int>(Difficulty::Normal)) {
        descent = Difficulty::Normal;
    }
    if (*grade != target || !hasWeaker) {
        std::vector<int> candidates;
        for (int cell : tiles) {
            if (level.Cells[cell].NumberIsVisible)
                candidates.push_back(cell);
        }
        size_t next = 0;
        size_t batch = 1;
        while (next < candidates.size() && shown > wanted) {
            const size_t size =
                std::min({batch, candidates.size() - next, static_cast<size_t>(shown - wanted)});
            for (size_t i = next; i < next + size; ++i)
                level.Cells[candidates[i]].NumberIsVisible = false;
            const std::optional<Difficulty> fewer = GradeUpTo(level, descent);
            if (fewer) {
                for (size_t i = next; i < next + size; ++i)
                    hide(candidates[i], true);
                grade = fewer;
                next += size;
                batch = std::min(batch * 2, MaxBatch);
                continue;
            }
            for (size_t i = next; i < next + size; ++i)
                level.Cells[candidates[i]].NumberIsVisible = true;
            if (size == 1)
                ++next;
            batch = std::max<size_t>(size / 2, 1);
        }
    }
    // Then one number at a time at the target grade: hiding a number never makes the level easier.
    // A number hidden below the wanted count is kept hidden only when it raises the grade.
    for (int cell : tiles) {
        if ((!wantedGrade || grade == target) && shown <= wanted)
            break;
        if (!level.Cells[cell].NumberIsVisible)
            continue;
        level.Cells[cell].NumberIsVisible = false;
        const std::optional<Difficulty> fewer = grade == Difficulty::Hard && target == Difficulty::Expert
                                                    ? ExpertOrWeaker(level)
                                                    : GradeUpTo(level, target);
        const bool raises = wantedGrade && fewer && static_cast<int>(*fewer) > static_cast<int>(*grade);
        const bool keep = fewer && (fewer == target || shown > wanted || raises);
        hide(cell, keep);
        if (keep)
            grade = fewer;
    }
    if (!wantedGrade)
        return true;
    if (grade != target)
        return false;
    if (!hasWeaker)
        return true;
    // A shown number can only help the reasoning: the level stays unique, and it keeps its grade as
    // long as the weaker grade's reasoning still does not finish it.
    for (int cell : hidden) {
        if (shown >= wanted)
            break;
        level.Cells[cell].NumberIsVisible = true;
        if (GradeUpTo(level, weaker)) {
            level.Cells[cell].NumberIsVisible = false;
            continue;
        }
        ++shown;
    }
    return true;
}
