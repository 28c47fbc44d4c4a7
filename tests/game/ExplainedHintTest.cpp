// Explained hints replayed until the level is solved: every hint marks a solution side the player has
// not drawn, and its sentence names a rule that decides that side from the board as shown (checked
// against every solution on the small boards); a wrong line is pointed out before anything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "game/ExplainedHint.h"
#include "puzzle/rules/LevelFile.h"
#include "puzzle/solver/Reasoner.h"
#include "solver/BruteForce.h"
#include "support/LevelBuilders.h"

using namespace testsupport;

namespace {

// The reasoner's state of the board as the player sees it, built here from the board's own flags.
struct Shown {
    std::vector<int> SolverSide; // board side of each solver side
    std::vector<uint8_t> Known;
};

Shown ShownBoard(const GameGrid& grid, const SolverBoard& board) {
    Shown shown;
    shown.SolverSide.assign(board.NumSides(), -1);
    for (int cell = 0; cell < board.NumCells(); ++cell) {
        for (int d = 0; d < 4; ++d)
            shown.SolverSide[board.CellSides(cell)[d]] = grid.GetSideIndex(grid.GetTiles()[cell]->Sides[d]);
    }
    shown.Known.assign(board.NumSides(), SIDE_UNKNOWN);
    for (int s = 0; s < board.NumSides(); ++s) {
        const Side& side = *grid.GetSides()[shown.SolverSide[s]];
        if (side.IsFilled || side.IsHinted || side.IsPermanentlyFilled)
            shown.Known[s] = SIDE_ON;
        else if (side.IsCrossed)
            shown.Known[s] = SIDE_OFF;
    }
    return shown;
}

// Whether the hint's family decides its side in one look at the board shown, and (small boards)
// whether every solution that agrees with the board shown draws it.
void ExpectRuleDecides(const GameGrid& grid, const HintExplanation& hint, bool bruteForce,
                       const std::string& where) {
    const SolverBoard board(grid.GetGridData());
    const Shown shown = ShownBoard(grid, board);
    const int side = static_cast<int>(std::find(shown.SolverSide.begin(), shown.SolverSide.end(), hint.Side) -
                                      shown.SolverSide.begin());
    ASSERT_LT(side, board.NumSides()) << where;
    if (hint.Family != RuleFamily::Search) {
        Reasoner reasoner(board);
        ReasonState state;
        ASSERT_TRUE(reasoner.Load(state, shown.Known)) << where;
        const bool supposes = hint.Family == RuleFamily::NoCutOff || hint.Family == RuleFamily::Reach ||
                              hint.Family == RuleFamily::Trial;
        if (supposes) {
            // Without the line the family's own reasoning runs into a contradiction.
            const RuleFamily inner =
                hint.Family == RuleFamily::Trial ? RuleFamily::LinkedSides : RuleFamily::Counting;
            ReasonState without = state;
            const bool holds = reasoner.Set(without, side, SIDE_OFF) && reasoner.Propagate(without, inner) &&
                               reasoner.Consistent(without);
            EXPECT_FALSE(holds) << where << ": " << RuleFamilyKey(hint.Family) << " does not decide side "
                                << hint.Side;
        } else {
            const auto steps = reasoner.StepsOf(state, hint.Family, SIDE_ON, false);
            EXPECT_TRUE(
                std::any_of(steps.begin(), steps.end(), [&](const ReasonStep& s) { return s.Side == side; }))
                << where << ": " << RuleFamilyKey(hint.Family) << " does not decide side " << hint.Side;
        }
    }
    if (!bruteForce)
        return;
    for (const auto& solution : BruteForceSolutions(grid.GetGridData())) {
        bool agrees = true;
        for (int s = 0; s < board.NumSides() && agrees; ++s) {
            const bool drawn = std::binary_search(solution.begin(), solution.end(), s);
            agrees = shown.Known[s] == SIDE_UNKNOWN || drawn == (shown.Known[s] == SIDE_ON);
        }
        if (agrees) {
            EXPECT_TRUE(std::binary_search(solution.begin(), solution.end(), side))
                << where << ": a solution left without side " << hint.Side;
        }
    }
}

// Follows hints until the board is solved; returns how many hints it took.
int ReplayHints(GameGrid& grid, bool bruteForce, const std::string& name) {
    int hints = 0;
    for (; hints < 2000 && !grid.IsSolved(false); ++hints) {
        const auto hint = FindExplainedHint(grid);
        const std::string where = name + ", hint " + std::to_string(hints + 1);
        if (!hint) {
            ADD_FAILURE() << where << ": no hint on an unsolved board";
            break;
        }
        EXPECT_FALSE(hint->WrongLine) << where;
        Side& side = *grid.GetSides()[hint->Side];
        EXPECT_TRUE(side.ShouldBeFilled && !side.IsFilled && !side.IsHinted) << where;
        EXPECT_FALSE(hint->Tiles.empty() && hint->Corners.empty()) << where;
        EXPECT_FALSE(HintTextKey(*hint).empty()) << where;
        ExpectRuleDecides(grid, *hint, bruteForce, where);
        // The player draws what the hint showed.
        side.IsFilled = true;
        grid.GameStateWasAltered();
    }
    return hints;
}

} // namespace

TEST(ExplainedHint, ReplayedHintsSolveSmallLevelsAndEachNamesARuleThatDecidesItsSide) {
    engine::LogCapture quiet;
    int replayed = 0;
    for (int seed = 1; replayed < 12 && seed < 200; ++seed) {
        const GameGridData level = GeneratedLevel(seed, 4, 4);
        if (BruteForceSolutions(level).size() != 1)
            continue; // with several solutions the stored one is only one of them
        auto grid = MakeBoard(level);
        ReplayHints(*grid, true, "4x4 seed " + std::to_string(seed));
        ++replayed;
    }
    EXPECT_EQ(replayed, 12);
}

TEST(ExplainedHint, ReplayedHintsSolveShippedLevelsTheTutorialsHintLevelAmongThem) {
    engine::LogCapture quiet;
    const std::filesystem::path levels = std::filesystem::path(CORVEL_SOURCE_DATA) / "Data" / "Levels";
    for (const char* file : {"tutorial/7.json", "normal_5_2/3.json", "hidden_6/2.json", "full_6_1/4.json"}) {
        std::string error;
        const auto level = LoadLevelFile((levels / file).string(), &error);
        ASSERT_TRUE(level.has_value()) << file << ": " << error;
        auto grid = MakeBoard(*level);
        const int hints = ReplayHints(*grid, false, file);
        EXPECT_TRUE(grid->IsSolved(false)) << file << " after " << hints << " hints";
    }
}

TEST(ExplainedHint, AWrongLineIsPointedOutBeforeAnythingIsHinted) {
    engine::LogCapture quiet;
    auto grid = MakeBoard(GeneratedLevel(3, 4, 4));
    int wrong = -1;
    for (size_t i = 0; i < grid->GetSides().size() && wrong < 0; ++i) {
        if (!grid->GetSides()[i]->ShouldBeFilled)
            wrong = static_cast<int>(i);
    }
    ASSERT_GE(wrong, 0);
    Side& line = *grid->GetSides()[wrong];
    line.IsFilled = true;
    const auto hint = FindExplainedHint(*grid);
    ASSERT_TRUE(hint.has_value());
    EXPECT_TRUE(hint->WrongLine);
    EXPECT_EQ(hint->Side, wrong);
    EXPECT_EQ(HintTextKey(*hint), "STR_HINT_WRONG_LINE");
    std::vector<int> ends{grid->GetCornerIndex(line.Ends[0]), grid->GetCornerIndex(line.Ends[1])};
    EXPECT_EQ(hint->Corners, ends);
    // A correct cross is known to the reasoning; a wrong one is not believed.
    line.IsFilled = false;
    line.IsCrossed = true;
    const auto next = FindExplainedHint(*grid);
    ASSERT_TRUE(next.has_value());
    EXPECT_FALSE(next->WrongLine);
    EXPECT_TRUE(grid->GetSides()[next->Side]->ShouldBeFilled);
}

TEST(ExplainedHint, KeysNameTheFamilysTranslation) {
    HintExplanation hint;
    hint.Family = RuleFamily::NoEarlyLoop;
    EXPECT_EQ(HintNameKey(hint), "STR_RULE_NO_EARLY_LOOP");
    EXPECT_EQ(HintTextKey(hint), "STR_RULE_NO_EARLY_LOOP_TEXT");
}

TEST(ExplainedHint, EveryFamilyHasANameAndASentenceInEveryLanguage) {
    // The shipped table's rows by identifier, each with its cells (English and the fifteen others).
    std::ifstream in(std::filesystem::path(CORVEL_SOURCE_DATA) / "Data" / "Translation_Game.txt");
    ASSERT_TRUE(in.good());
    std::map<std::string, std::vector<std::string>> rows;
    std::string line;
    size_t columns = 0;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '|');)
            cells.push_back(cell);
        if (columns == 0)
            columns = cells.size();
        else if (!cells.empty())
            rows[cells[0]] = cells;
    }
    ASSERT_EQ(columns, 17u);
    for (int f = 0; f < NumRuleFamilies; ++f) {
        HintExplanation hint;
        hint.Family = static_cast<RuleFamily>(f);
        for (const std::string& key : {HintNameKey(hint), HintTextKey(hint)}) {
            const auto found = rows.find(key);
            ASSERT_NE(found, rows.end()) << key;
            ASSERT_EQ(found->second.size(), columns) << key;
            for (size_t i = 1; i < columns; ++i)
                EXPECT_FALSE(found->second[i].empty()) << key << " column " << i;
        }
    }
}
