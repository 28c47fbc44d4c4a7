// In-level saves (file naming, round trip, bad indices, unreadable files), reset, and the rules'
// shuffle matching the framework's.
#include "support/BoardChangeRecorder.h"
#include "support/LevelBuilders.h"
#include "support/TempFolders.h"

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "framework/Utils.h"
#include "framework/zoSaveGameSystemJSON.h"
#include "puzzle/commands/Cmd_CrossLine.h"
#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/commands/GameGridSave.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/PuzzleShuffle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace zoGlobal;
using namespace testsupport;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

// The recorder and the temporary data folder live as long as one test, so saves and reports from
// one test never reach the next. The member order matters: folder is filled from data.Path(), so
// data has to be declared before it.
class InLevelSave : public ::testing::Test {
  protected:
    TempDataFolder data{"progress"};
    BoardChangeRecorder board;
    const fs::path folder = data.Path();
};

// Takes a pointer to one of Side's bool members, so the same loop serves filled, hinted and
// crossed sides. The result is in ascending order because it walks the side list from the front,
// which lets tests compare it with a sorted literal.
std::vector<int> Indexes(const GameGrid& grid, bool Side::*flag) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(grid.GetSides().size()); ++i) {
        if ((*grid.GetSides()[i]).*flag) {
            out.push_back(i);
        }
    }
    return out;
}

// A reset's report: whether it took anything away.
const BoardChange kResetTookAway{BoardChange::Kind::Reset, nullptr, true};
// A reset with nothing to remove still sends one report, with the flag false. Permanent sides and
// hints don't count as something taken away.
const BoardChange kResetTookNothing{BoardChange::Kind::Reset, nullptr, false};

// A 4 by 3 board, so it has 4*4 + 3*5 = 31 sides, numbered 0 to 30. Its solution is a single loop
// around three tiles.
GameGridData PermanentLevel() {
    GameGridData data = MakeLevel({"3...", ".3..", "...."});
    SetSolutionFromRegion(data, {"#...", "##..", "...."});
    // The top side of the first tile is side 0, and a new board starts with it drawn. It belongs
    // to the solution loop as well, so the level can still be solved with it in place.
    data.Cells[0].PermanentlyFilled[Up] = true;
    return data;
}

} // namespace

TEST_F(InLevelSave, SaveFilesAreNamedAfterTheLevel) {
    struct Row {
        std::string levelName, fileName;
    };
    for (const Row& row :
         {Row{"Data/Levels/normal_5_2/1", "Data_Levels_normal_5_2_1.jsonsav"},
          Row{"random_4", "random_4.jsonsav"}, Row{"daily_puzzle_2_1", "daily_puzzle_2_1.jsonsav"}}) {
        // A one-tile board is enough, since the expected name depends on the level name alone:
        // slashes become underscores and the extension is added.
        auto grid = MakeBoard({"1"});
        grid->SaveLevelProgress(row.levelName);
        EXPECT_TRUE(fs::exists(folder / row.fileName)) << row.fileName;
        // The path that the save system reports has to end in the same name as the file just
        // written, or a later load would look elsewhere.
        EXPECT_EQ(fs::path(zoSaveGameSystemJSON::GetSavePath(row.levelName)).filename(), row.fileName);
    }
}

TEST_F(InLevelSave, SaveAndLoadRestoreDrawnAndHintedSides) {
    auto grid = MakeBoard(PermanentLevel());
    // The flags are set directly on the sides, with no command and no history. Side 9 is both
    // drawn and hinted, to show that the two lists are independent.
    grid->GetSides()[9]->IsFilled = true;
    grid->GetSides()[20]->IsFilled = true;
    grid->GetSides()[2]->IsHinted = true;
    grid->GetSides()[9]->IsHinted = true;
    grid->SaveLevelProgress("Data/Levels/normal_4_1/3");
    // The comparison is on the exact text, so key order and the lack of spaces are part of the
    // format. Side 0 was not drawn by the test; it is listed because permanent sides are saved
    // along with the others.
    EXPECT_EQ(ReadFile(folder / "Data_Levels_normal_4_1_3.jsonsav"),
              R"({"FilledSideIndexes":[0,9,20],"HintedSideIndexes":[2,9],"CrossedSideIndexes":[]})");

    // Indices are positions in the side list, so they mean the same sides only on a board built
    // from the same level.
    auto fresh = MakeBoard(PermanentLevel());
    fresh->LoadLevelProgress("Data/Levels/normal_4_1/3");
    EXPECT_EQ(Indexes(*fresh, &Side::IsFilled), (std::vector<int>{0, 9, 20}));
    EXPECT_EQ(Indexes(*fresh, &Side::IsHinted), (std::vector<int>{2, 9}));
    // Neither saving nor loading reports a board change. The recorder has been listening since the
    // test began.
    EXPECT_TRUE(board.Take().empty());
}

TEST_F(InLevelSave, CrossesAreSavedAfterTheTwoKeysAndRestored) {
    auto grid = MakeBoard(PermanentLevel());
    grid->GetSides()[9]->IsFilled = true;
    grid->GetSides()[5]->IsCrossed = true;
    grid->GetSides()[12]->IsCrossed = true;
    // A side may be crossed and hinted at once, unlike crossed and drawn, so 12 has to come back
    // in both lists.
    grid->GetSides()[12]->IsHinted = true;
    grid->SaveLevelProgress("random_2");
    EXPECT_EQ(ReadFile(folder / "random_2.jsonsav"),
              R"({"FilledSideIndexes":[0,9],"HintedSideIndexes":[12],"CrossedSideIndexes":[5,12]})");

    auto fresh = MakeBoard(PermanentLevel());
    fresh->LoadLevelProgress("random_2");
    EXPECT_EQ(Indexes(*fresh, &Side::IsCrossed), (std::vector<int>{5, 12}));
    EXPECT_EQ(Indexes(*fresh, &Side::IsFilled), (std::vector<int>{0, 9}));
    EXPECT_EQ(Indexes(*fresh, &Side::IsHinted), std::vector<int>{12});
}

TEST_F(InLevelSave, SaveWithoutCrossesReadsAsNoCrosses) {
    WriteFile(folder / "level.jsonsav", R"({"FilledSideIndexes":[3,7],"HintedSideIndexes":[4]})");
    auto grid = MakeBoard(GameGridData(5, 5));
    // The capture starts after the board is built, so the counts below cover the load alone.
    engine::LogCapture log;
    grid->LoadLevelProgress("level");
    EXPECT_EQ(Indexes(*grid, &Side::IsFilled), (std::vector<int>{3, 7}));
    EXPECT_EQ(Indexes(*grid, &Side::IsHinted), std::vector<int>{4});
    // The missing third list leaves the crosses empty, and neither an error nor a warning is
    // logged for it.
    EXPECT_TRUE(Indexes(*grid, &Side::IsCrossed).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(InLevelSave, BadCrossedIndicesAreReportedAndSkipped) {
    struct Row {
        std::string text;
        std::vector<int> crossed;
        LogLevel level;
        std::string message;
    };
    // The 5 by 5 board has 60 sides, so 60 is the first index past the end. In the first row 2 is
    // kept and 4 is never reached. In the second row 3 is passed over and 4 still loads. That
    // check needs the drawn sides to be in place before the crosses are read.
    const Row rows[] = {
        // Out of range: loading stops there, as for the other keys.
        {R"({"FilledSideIndexes":[],"HintedSideIndexes":[],"CrossedSideIndexes":[2,60,4]})",
         {2},
         LogLevel::Error,
         "Invalid Save file, crossed index higher than num sides"},
        // A drawn side keeps its line and takes no cross; the rest still load.
        {R"({"FilledSideIndexes":[3],"HintedSideIndexes":[],"CrossedSideIndexes":[3,4]})",
         {4},
         LogLevel::Warning,
         "Invalid Save file, crossed side is drawn: 3"},
    };
    for (const Row& row : rows) {
        WriteFile(folder / "level.jsonsav", row.text);
        auto grid = MakeBoard(GameGridData(5, 5));
        engine::LogCapture log;
        grid->LoadLevelProgress("level");
        EXPECT_EQ(Indexes(*grid, &Side::IsCrossed), row.crossed) << row.text;
        // The log level tells the two cases apart: an error ends the load, a warning drops one
        // index and goes on.
        EXPECT_TRUE(log.Contains(row.level, row.message)) << row.text;
    }
}

TEST_F(InLevelSave, MissingSaveIsSilent) {
    auto grid = MakeBoard(PermanentLevel());
    engine::LogCapture log;
    grid->LoadLevelProgress("random_0");
    // Having no save is the normal state of a level not yet played, so not even an informational
    // line is expected.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Indexes(*grid, &Side::IsFilled), std::vector<int>{0});
}

TEST_F(InLevelSave, BadIndicesStopTheLoadWhereTheyAre) {
    struct Row {
        std::string text;
        std::vector<int> filled, hinted;
        std::string error;
    };
    // What was read before the bad index stays and what follows is dropped, including the later
    // list: in the first row 3 is drawn, while 4 and hint 5 are not. A negative index gets the
    // same message as one too high. 99999999999 does not fit in 32 bits and must be caught as out
    // of range, not wrapped round to some valid side.
    const Row rows[] = {
        {R"({"FilledSideIndexes":[3,60,4],"HintedSideIndexes":[5]})",
         {3},
         {},
         "Invalid Save file, filled index higher than num sides"},
        {R"({"FilledSideIndexes":[-1],"HintedSideIndexes":[5]})",
         {},
         {},
         "Invalid Save file, filled index higher than num sides"},
        {R"({"FilledSideIndexes":[3],"HintedSideIndexes":[5,99999999999,6]})",
         {3},
         {5},
         "Invalid Save file, hinted index higher than num sides"},
    };
    for (const Row& row : rows) {
        WriteFile(folder / "level.jsonsav", row.text);
        auto grid = MakeBoard(GameGridData(5, 5));
        // Pins the side count that the rows rely on: 5*6 horizontal and 6*5 vertical sides make
        // 60, so 59 is the last valid index.
        ASSERT_EQ(grid->GetSides().size(), 60u);
        engine::LogCapture log;
        grid->LoadLevelProgress("level");
        EXPECT_EQ(Indexes(*grid, &Side::IsFilled), row.filled) << row.text;
        EXPECT_EQ(Indexes(*grid, &Side::IsHinted), row.hinted) << row.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, row.error)) << row.text;
    }
}

TEST_F(InLevelSave, AMissingListReadsAsEmptyAndOtherListsAreIgnored) {
    struct Row {
        std::string text;
        std::vector<int> filled, hinted;
    };
    // The crosses in the last row must not leak into the drawn or hinted lists. Loading the
    // crosses themselves is checked by the tests above.
    const Row rows[] = {
        {R"({"FilledSideIndexes":[3,4]})", {3, 4}, {}},
        {R"({"HintedSideIndexes":[5]})", {}, {5}},
        {R"({})", {}, {}},
        {R"({"FilledSideIndexes":[3],"HintedSideIndexes":[5],"CrossedSideIndexes":[7,8]})", {3}, {5}},
    };
    for (const Row& row : rows) {
        WriteFile(folder / "level.jsonsav", row.text);
        auto grid = MakeBoard(GameGridData(5, 5));
        engine::LogCapture log;
        grid->LoadLevelProgress("level");
        EXPECT_EQ(Indexes(*grid, &Side::IsFilled), row.filled) << row.text;
        EXPECT_EQ(Indexes(*grid, &Side::IsHinted), row.hinted) << row.text;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << row.text;
        // A save with lists left out is still a readable save, so it stays where it is and is not
        // moved aside.
        EXPECT_TRUE(fs::exists(folder / "level.jsonsav")) << row.text;
    }
}

TEST_F(InLevelSave, UnreadableSaveIsTreatedAsAbsentAndKeptAside) {
    // The last: a save far larger than any board's, refused before it is read whole.
    const std::string huge = "{\"FilledSideIndexes\":[" + std::string(2u << 20, ' ') + "1]}";
    // In turn: cut off in mid-list, a string where a number belongs, an object where a list
    // belongs, a list at the top level, a byte that is not UTF-8, and the oversized text.
    for (const std::string& text : {std::string("{\"FilledSideIndexes\":[1,2"),
                                    std::string("{\"FilledSideIndexes\":[\"1\"],\"HintedSideIndexes\":[]}"),
                                    std::string("{\"HintedSideIndexes\":{}}"), std::string("[]"),
                                    std::string("{\"x\":\"\xC6\"}"), huge}) {
        WriteFile(folder / "level.jsonsav", text);
        auto grid = MakeBoard(GameGridData(5, 5));
        engine::LogCapture log;
        grid->LoadLevelProgress("level");
        // Nothing is applied, even though 1 and 2 could be read from the first text. This differs
        // from a bad index, where the part already loaded is kept.
        EXPECT_TRUE(Indexes(*grid, &Side::IsFilled).empty()) << text;
        EXPECT_GE(log.Count(LogLevel::Error), 1) << text;
        EXPECT_FALSE(fs::exists(folder / "level.jsonsav")) << "moved aside, not left to be overwritten";
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "Failed to load file + " + (folder / "level.jsonsav").string()));
    }
}

TEST_F(InLevelSave, ResetRemovesDrawnSidesButKeepsPermanentOnesAndHints) {
    engine::Scene scene;
    // The board is never handed this history, yet ResetLevel has to empty it. Commands left behind
    // would undo or redo lines on a board that no longer matches them.
    auto* history = scene.CreateObject("History")->AddComponent<GridCommandController>();
    auto grid = MakeBoard(PermanentLevel());
    DrawSolution(*grid);
    // Asks for the answer while the board is solved, so that a remembered result would show up in
    // the same question after the reset.
    ASSERT_TRUE(grid->IsSolved(false));
    history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(grid->GetSides()[30].get()));
    grid->GetSides()[5]->IsHinted = true;
    // Drops the reports made while setting up, so that they don't mix with those of the reset.
    board.Take();

    grid->ResetLevel();
    EXPECT_EQ(Indexes(*grid, &Side::IsFilled), std::vector<int>{0});
    EXPECT_EQ(Indexes(*grid, &Side::IsHinted), std::vector<int>{5});
    EXPECT_FALSE(history->CanUndo());
    EXPECT_FALSE(grid->IsSolved(false)) << "no stale solved answer after a reset";

    // The second half leaves a command that can be redone and none to undo, to show that a reset
    // clears that direction too. After the undo just the permanent side is drawn.
    history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(grid->GetSides()[30].get()));
    history->Undo();
    ASSERT_TRUE(history->CanRedo());
    board.Take();
    grid->ResetLevel();
    EXPECT_EQ(Indexes(*grid, &Side::IsFilled), std::vector<int>{0});
    EXPECT_FALSE(history->CanRedo());
    // Exactly one report is expected. Side 5 is still hinted and side 0 still drawn, and the flag
    // is false all the same.
    EXPECT_EQ(board.Take(), std::vector<BoardChange>{kResetTookNothing});
}

TEST_F(InLevelSave, ResetReportsThatItTookALineAway) {
    engine::Scene scene;
    scene.CreateObject("History")->AddComponent<GridCommandController>();
    auto grid = MakeBoard(PermanentLevel());
    // Drawn without a command, so the history is empty. The report must come from what is on the
    // board and not from what could be undone.
    grid->GetSides()[9]->IsFilled = true;
    grid->ResetLevel();
    EXPECT_EQ(board.Take(), std::vector<BoardChange>{kResetTookAway});
}

TEST_F(InLevelSave, ResetTakesEveryCrossAway) {
    engine::Scene scene;
    auto* history = scene.CreateObject("History")->AddComponent<GridCommandController>();
    auto grid = MakeBoard(PermanentLevel());
    history->ExecuteNewCommand(std::make_unique<Cmd_CrossLine>(grid->GetSides()[7].get()));
    // One cross comes from a command and one is set directly. Both must go, which undoing the
    // history alone would not achieve.
    grid->GetSides()[11]->IsCrossed = true;
    board.Take();

    grid->ResetLevel();
    EXPECT_TRUE(Indexes(*grid, &Side::IsCrossed).empty());
    EXPECT_EQ(Indexes(*grid, &Side::IsFilled), std::vector<int>{0}) << "the permanent side stays";
    EXPECT_FALSE(history->CanUndo());
    EXPECT_EQ(board.Take(), std::vector<BoardChange>{kResetTookAway}) << "crosses alone were taken away";
}

TEST(Shuffle, RulesShuffleMatchesTheFrameworkShuffle) {
    std::vector<int> a(37), b(37);
    for (int i = 0; i < 37; ++i) {
        a[i] = b[i] = i;
    }
    // Both shuffles start from the same seed, so they receive the same sequence of draws.
    engine::Random::InitState(13030);
    PuzzleShuffle(a);
    // The state is taken before reseeding. Comparing it at the end proves that both shuffles use
    // up the same draws; otherwise equal orders could still leave later random choices different.
    const auto after = engine::Random::GetState();
    engine::Random::InitState(13030);
    zo::Utils::Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(engine::Random::GetState(), after);
}
