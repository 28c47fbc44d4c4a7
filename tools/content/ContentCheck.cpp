// The content check: catalogue form and recipe, every level present, valid, unique and as its
// recipe asks. The solve-rule check here is independent of the solver that made the levels.
#include "ContentBuild.h"

#include "ContentCatalogue.h"
#include "ContentSolver.h"
#include "PlayArea.h"
#include "engine/base/Log.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/LevelFile.h"
#include "puzzle/solver/Solver.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Judges built content without changing it: it reads the catalogue, then the level files it lists,
// and collects findings as text instead of stopping at the first. CheckContent walks the worlds in
// catalogue order and hands each loaded level to CheckLevel. That flattens the per-tile flags into
// one value per side and corner, then tests loop, clues, shape and number of solutions on those.
// Topology fixes the shared numbering: horizontal sides first, row by row, then vertical ones. The
// stored solution is compared with the solvers' answers by side index, so all of them must number
// sides alike.
struct Topology {
    int w;
    int h;
    int Horizontal() const { return w * (h + 1); }
    int NumSides() const { return w * (h + 1) + h * (w + 1); }
    int NumCorners() const { return (w + 1) * (h + 1); }
    // The order is up, down, left, right and must match the order of a cell's side flags. On a 2x2
    // board there are 6 horizontal sides, so tile (1,0) has sides 1, 3, 7 and 8.
    std::array<int, 4> CellSides(int x, int y) const {
        const int left = Horizontal() + y * (w + 1) + x;
        return {x + y * w, x + (y + 1) * w, left, left + 1};
    }
    // Corners form a lattice one wider than the board, hence the row stride w + 1. Tile (1,1) of a
    // 2x2 board gets 4, 5, 7 and 8.
    std::array<int, 4> CellCorners(int x, int y) const {
        return {x + y * (w + 1), x + 1 + y * (w + 1), x + (y + 1) * (w + 1), x + 1 + (y + 1) * (w + 1)};
    }
    // Inverts the side numbering. On a 2x2 board side 8 is vertical: v = 2 gives column 2, row 0,
    // and so the corners 2 and 5.
    std::array<int, 2> SideEnds(int s) const {
        if (s < Horizontal()) {
            const int x = s % w;
            const int r = s / w;
            return {x + r * (w + 1), x + 1 + r * (w + 1)};
        }
        const int v = s - Horizontal();
        const int c = v % (w + 1);
        const int y = v / (w + 1);
        return {c + y * (w + 1), c + (y + 1) * (w + 1)};
    }
};

// Collects the board-wide flags while checking that every copy of a shared side or corner agrees.
struct BoardFlags {
    std::vector<int> solution; // -1 unset, else 0/1
    // Uses the same -1/0/1 coding as the solution, also indexed by side; the disabled flags are
    // indexed by corner.
    std::vector<int> permanent;
    std::vector<int> disabled;
    bool consistent = true;
};

// The last copy written wins, as in ContentSolver, so both judge the same board even when copies
// disagree. The flag is only ever cleared here, so one disagreement anywhere on the board stays
// recorded.
void Merge(std::vector<int>& into, int index, bool value, bool& consistent) {
    if (into[index] >= 0 && into[index] != static_cast<int>(value)) {
        consistent = false;
    }
    into[index] = value;
}

// Needs a positive size and exactly w * h cells, which CheckLevel makes sure of first. Every side
// and corner belongs to at least one tile, so no -1 is left afterwards.
BoardFlags ReadFlags(const GameGridData& level, const Topology& t) {
    BoardFlags f;
    f.solution.assign(t.NumSides(), -1);
    f.permanent.assign(t.NumSides(), -1);
    f.disabled.assign(t.NumCorners(), -1);
    for (int y = 0; y < t.h; ++y) {
        for (int x = 0; x < t.w; ++x) {
            const GameGridDataCell& cell = level.Cells[x + y * t.w];
            const auto sides = t.CellSides(x, y);
            const auto corners = t.CellCorners(x, y);
            for (int d = 0; d < 4; ++d) {
                Merge(f.solution, sides[d], cell.SideShouldBeFilled[d], f.consistent);
                Merge(f.permanent, sides[d], cell.PermanentlyFilled[d], f.consistent);
                Merge(f.disabled, corners[d], cell.DisabledCorners[d], f.consistent);
            }
        }
    }
    return f;
}

// Joins the ends of each drawn side in a union-find and counts the groups that hold a drawn side.
// A group is a single closed loop only if each of its corners has two drawn sides, which
// CheckLevel tests separately: two squares touching at one corner count as 1 here. With nothing
// drawn the result is 0.
int CountLoops(const Topology& t, const std::vector<int>& drawn) {
    std::vector<int> parent(t.NumCorners());
    std::iota(parent.begin(), parent.end(), 0);
    const auto find = [&](int c) {
        while (parent[c] != c) {
            // Points the corner at its grandparent while climbing, which keeps later searches
            // short without changing any root.
            c = parent[c] = parent[parent[c]];
        }
        return c;
    };
    std::set<int> roots;
    for (int s = 0; s < t.NumSides(); ++s) {
        if (drawn[s] == 1) {
            const auto e = t.SideEnds(s);
            parent[find(e[0])] = find(e[1]);
        }
    }
    // Roots are collected in a second pass because a later union can turn an earlier root into an
    // ordinary member.
    for (int s = 0; s < t.NumSides(); ++s) {
        if (drawn[s] == 1) {
            roots.insert(find(t.SideEnds(s)[0]));
        }
    }
    return static_cast<int>(roots.size());
}

// Accepts the plain rectangle for every world, since a recipe gives its shapes only a chance of
// being used. Any other pattern must equal one of the recipe's shapes at this board size, corner
// for corner.
bool MatchesShape(const WorldRecipe& recipe, const GameGridData& level, const std::vector<int>& disabled) {
    std::vector<std::string> shapes = {"rect"};
    shapes.insert(shapes.end(), recipe.Shapes.begin(), recipe.Shapes.end());
    for (const std::string& shape : shapes) {
        const PlayArea area = MakePlayArea(shape, level.Width, level.Height);
        // A shape that does not fit this size comes back empty, with no corner mask to compare
        // against.
        if (area.Width == 0) {
            continue;
        }
        bool same = true;
        for (size_t c = 0; c < disabled.size() && same; ++c) {
            same = area.CornerDisabled[c] == (disabled[c] == 1);
        }
        if (same) {
            return true;
        }
    }
    return false;
}

// Two levels count as the same only when their serialised text is identical.
std::string LevelKey(const GameGridData& level) {
    return LevelToJson(level);
}

} // namespace

// Gathers as many problems as it can and returns early only where later steps could not work: when
// the cells do not fit the board, or when the solution count is not exactly one. Both output
// values are left untouched on those returns, so the caller's starting values stand.
std::vector<std::string> CheckLevel(const WorldRecipe& recipe, const GameGridData& level, LevelGrade* grade,
                                    bool* crossChecked) {
    std::vector<std::string> problems;
    const auto problem = [&](const std::string& p) { problems.push_back(p); };
    const std::pair<int, int> size(level.Width, level.Height);
    if (std::find(recipe.Sizes.begin(), recipe.Sizes.end(), size) == recipe.Sizes.end()) {
        problem("board " + std::to_string(level.Width) + "x" + std::to_string(level.Height) +
                " is not one of the world's sizes");
    }
    // Everything below indexes cells by x + y * width, so a wrong count must end the check here.
    // An unlisted size, by contrast, is reported and the check goes on.
    if (level.Width < 1 || level.Height < 1 ||
        static_cast<int>(level.Cells.size()) != level.Width * level.Height) {
        problem("cell count does not match the board size");
        return problems;
    }
    if (level.TimeLimit != -1) {
        problem("time limit is not -1");
    }
    if (level.NumPathsNeeded < 1) {
        problem("needs fewer than one loop");
    }
    if (level.HasHiddenTiles != recipe.HasHiddenTiles()) {
        problem(recipe.HasHiddenTiles() ? "numbers are not hidden" : "numbers are hidden");
    }
    const Topology t{level.Width, level.Height};
    const BoardFlags f = ReadFlags(level, t);
    if (!f.consistent) {
        problem("copies of a shared side or corner disagree");
    }
    int shown = 0;
    int permanent = 0;
    for (int y = 0; y < t.h; ++y) {
        for (int x = 0; x < t.w; ++x) {
            const GameGridDataCell& cell = level.Cells[x + y * t.w];
            const auto sides = t.CellSides(x, y);
            int drawn = 0;
            for (int s : sides) {
                drawn += f.solution[s] == 1;
            }
            // Targets are checked on hidden numbers too: a tile with three solution sides must
            // store 3 whether or not it is shown.
            if (cell.TargetValue != drawn) {
                problem("tile " + std::to_string(x) + "," + std::to_string(y) + " has target " +
                        std::to_string(cell.TargetValue) + " but " + std::to_string(drawn) +
                        " solution sides");
            }
            bool fullTile = true;
            // A tile is whole only if none of its four corners is disabled. Only whole tiles may
            // show a number, and in a "full" world all of them must.
            for (int c : t.CellCorners(x, y)) {
                fullTile = fullTile && f.disabled[c] != 1;
            }
            if (cell.NumberIsVisible) {
                ++shown;
                if (!fullTile) {
                    problem("a number is shown on a tile cut by the shape");
                }
            } else if (recipe.Numbers == "full" && fullTile) {
                problem("a number is not shown in a world that shows every number");
            }
        }
    }
    for (int s = 0; s < t.NumSides(); ++s) {
        const auto e = t.SideEnds(s);
        // A disabled corner lies outside the playing area, so no line may start or end there.
        const bool atDisabled = f.disabled[e[0]] == 1 || f.disabled[e[1]] == 1;
        if (f.solution[s] == 1 && atDisabled) {
            problem("the solution uses a side at a disabled corner");
        }
        if (f.permanent[s] == 1) {
            ++permanent;
            if (f.solution[s] != 1) {
                problem("a fixed side is not part of the solution");
            }
        }
    }
    for (int c = 0; c < t.NumCorners(); ++c) {
        int degree = 0;
        for (int s = 0; s < t.NumSides(); ++s) {
            // Cheap enough for shipped boards; keeps this check free of the solver's tables.
            const auto e = t.SideEnds(s);
            degree += f.solution[s] == 1 && (e[0] == c || e[1] == c);
        }
        // Two sides at every used corner means closed loops without loose ends, branches or
        // crossings; regions that touch diagonally would give 4. Only the first bad corner is
        // reported.
        if (degree != 0 && degree != 2) {
            problem("the solution has a corner with " + std::to_string(degree) + " sides");
            break;
        }
    }
    if (CountLoops(t, f.solution) != level.NumPathsNeeded) {
        problem("the solution does not form the level's number of loops");
    }
    {
        // The game's own rule check on the stored solution drawn out.
        engine::LogCapture quiet;
        GameGrid grid;
        grid.InitGrid(level);
        for (const auto& side : grid.GetSides()) {
            side->IsFilled = side->ShouldBeFilled;
        }
        // The sides were filled directly on the objects, so the grid is told of the change before
        // it is asked for a verdict.
        grid.GameStateWasAltered();
        if (!grid.IsSolved(true)) {
            problem("the stored solution does not solve the level");
        }
    }
    if (shown == 0) {
        problem("no number is shown");
    }
    // A "hidden" world needs at least one fixed side, a tutorial may have any number, and other
    // kinds must have none. The message can therefore be picked from the count alone: 0 is a
    // problem only for "hidden", while 3 is one for "normal" or "full".
    if (recipe.Kind == "hidden" ? permanent == 0 : (recipe.Kind != "tutorial" && permanent > 0)) {
        problem(permanent == 0 ? "no fixed side to start from" : "fixed sides in a world without them");
    }
    if (!MatchesShape(recipe, level, f.disabled)) {
        problem("the disabled corners are not one of the world's shapes");
    }

    // Two independent counts: the solver that made the level and the check's own.
    const SolveResult made = CountSolutions(level, 2);
    if (!made.IsUnique()) {
        problem(made.GaveUp ? "the solver gave up" : std::to_string(made.NumSolutions) + " solutions");
        return problems;
    }
    // The cross-check is simpler and may run out of budget on the hardest boards; only a settled
    // count that disagrees is a problem.
    const SolveCount count = ContentSolver(level).Count(2);
    if (!count.GaveUp && count.Solutions != 1) {
        problem("the cross-check counts " + std::to_string(count.Solutions) + " solutions");
        return problems;
    }
    if (crossChecked) {
        *crossChecked = !count.GaveUp;
    }
    // Filled in ascending side order, as the vector comparison below is position by position.
    std::vector<int> stored;
    for (int s = 0; s < t.NumSides(); ++s) {
        if (f.solution[s] == 1) {
            stored.push_back(s);
        }
    }
    // Solutions.front() exists here because a level that is not unique has already returned. The
    // second solver's list is consulted only if its count settled.
    if (stored != made.Solutions.front() || (!count.GaveUp && stored != count.FirstSolution)) {
        problem("the stored solution is not the level's only solution");
    }
    const auto g = GradeLevel(level);
    if (!g) {
        problem("no grade");
    } else {
        if (grade) {
            *grade = *g;
        }
        if (*g < recipe.MinGrade || *g > recipe.MaxGrade) {
            problem(std::string("grade ") + LevelGradeName(*g) + " outside " +
                    LevelGradeName(recipe.MinGrade) + ".." + LevelGradeName(recipe.MaxGrade));
        }
    }
    return problems;
}

// Clears the report first, so a missing or unreadable catalogue leaves an empty table next to its
// problems. Otherwise it checks each world's entry and levels, then the star budget over the whole
// catalogue.
std::vector<std::string> CheckContent(const ContentRecipes& recipes, const std::string& dataDir,
                                      ContentReport& report) {
    const auto start = std::chrono::steady_clock::now();
    report = ContentReport{};
    std::vector<std::string> problems;
    const std::string cataloguePath = (fs::path(dataDir) / "GameData.xml").string();
    // Binary mode keeps CR characters that text mode would drop on Windows; the line-end check
    // below relies on that.
    std::ifstream in(cataloguePath, std::ios::binary);
    if (!in) {
        problems.push_back("no catalogue at " + cataloguePath);
        return problems;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto worlds = ParseCatalogueXml(text.str(), problems);
    if (!worlds) {
        return problems;
    }
    if (text.str().find('\r') != std::string::npos) {
        problems.push_back("catalogue has CR line ends");
    }
    if (worlds->size() != recipes.Worlds.size()) {
        problems.push_back("catalogue lists " + std::to_string(worlds->size()) + " worlds, the recipes " +
                           std::to_string(recipes.Worlds.size()));
    }
    // Declared outside the world loop, so a level repeated in another world is found as well.
    std::set<std::string> levelKeys;
    for (size_t i = 0; i < worlds->size(); ++i) {
        const CatalogueWorld& world = (*worlds)[i];
        const std::string where = "world " + world.Identifier + ": ";
        const WorldRecipe* recipe = recipes.Find(world.Identifier);
        if (!recipe) {
            problems.push_back(where + "has no recipe");
            continue;
        }
        // The bound is tested first because the catalogue may list more worlds than the recipes. A
        // misplaced world is still checked against its own recipe, found by identifier.
        if (i >= recipes.Worlds.size() || recipes.Worlds[i].Identifier != world.Identifier) {
            problems.push_back(where + "is not at its recipe's position");
        }
        // The unlock cost follows from the catalogue position, not from the recipe's place. With
        // the default rule, position 3 costs 8 + floor(4.5) = 12 stars.
        const CatalogueWorld expected{recipe->Identifier, recipe->Kind, PuzzleSizeName(recipe->SizeClass),
                                      recipe->Count, recipes.UnlockCost(static_cast<int>(i))};
        if (world.PuzzleType != expected.PuzzleType || world.PuzzleSize != expected.PuzzleSize ||
            world.NumberOfLevels != expected.NumberOfLevels || world.UnlockCost != expected.UnlockCost) {
            problems.push_back(where + "catalogue entry differs from the recipe");
        }
        WorldReport wr;
        wr.Identifier = world.Identifier;
        wr.Kind = recipe->Kind;
        wr.SizeClass = recipe->SizeClass;
        wr.UnlockCost = world.UnlockCost;
        // Replaces the default of -1, which means not checked, so that the additions below count
        // from zero.
        wr.CrossChecked = 0;
        LevelGrade previous = LevelGrade::Easy;
        for (int index = 0; index < world.NumberOfLevels; ++index) {
            // Files are numbered from 1 and the index from 0. The log line uses the index, the
            // problem text the file number: for a missing 1.json they say 0 and 1.
            const std::string path =
                (fs::path(dataDir) / "Levels" / world.Identifier / (std::to_string(index + 1) + ".json"))
                    .string();
            if (!fs::exists(path)) {
                engine::Log::Error("Missing LEVEL!!!! : World: " + world.Identifier +
                                   "  Level: " + std::to_string(index));
                problems.push_back(where + "level " + std::to_string(index + 1) + " is missing");
                continue;
            }
            const auto level = LoadLevelFile(path);
            if (!level) {
                problems.push_back(where + "level " + std::to_string(index + 1) + " is not a level file");
                continue;
            }
            // Starts from the previous grade, so a level that gets no grade neither counts as
            // easier nor lowers the bar for the next one.
            LevelGrade grade = previous;
            bool crossChecked = false;
            for (const std::string& p : CheckLevel(*recipe, *level, &grade, &crossChecked)) {
                problems.push_back(where + "level " + std::to_string(index + 1) + ": " + p);
            }
            if (recipe->Kind != "tutorial" && grade < previous) {
                problems.push_back(where + "level " + std::to_string(index + 1) +
                                   " is easier than the one before");
            }
            // Moves on even after a drop, so one misplaced level is reported once: hard, easy,
            // normal flags only the easy one.
            previous = grade;
            if (!levelKeys.insert(LevelKey(*level)).second) {
                problems.push_back(where + "level " + std::to_string(index + 1) +
                                   " repeats an earlier level");
            }
            wr.CrossChecked += crossChecked;
            AddToReport(wr, *level, grade, HasDisabledCorner(*level));
        }
        FinishReport(wr);
        report.Worlds.push_back(wr);
    }
    // An in-order player must always afford the next world.
    int stars = 0;
    // Plays the catalogue in order: the first world is free, each later one is paid for before it
    // is played, and a world yields its level count plus 5. With 20 levels per world and the
    // default costs, the player holds 25, pays 9, and has 16 + 25 = 41 before the third.
    for (size_t i = 0; i < worlds->size(); ++i) {
        if (i > 0) {
            if (stars < (*worlds)[i].UnlockCost) {
                problems.push_back("world " + (*worlds)[i].Identifier +
                                   " costs more stars than an in-order player has");
            }
            // The cost is taken off even when it was not covered, so the shortfall carries into
            // the worlds after it.
            stars -= (*worlds)[i].UnlockCost;
        }
        stars += (*worlds)[i].NumberOfLevels + 5;
    }
    report.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return problems;
}
