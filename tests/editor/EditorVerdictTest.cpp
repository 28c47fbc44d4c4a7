// The solver's verdict on the level being drawn, live after every edit, and the two number
// operations built on it.
#include "EditorSceneFixture.h"

#include "editor/EditorVerdict.h"
#include "puzzle/solver/Grade.h"
#include "support/BoardText.h"

#include <filesystem>

using namespace editortest;
using editor::SolutionCount;

TEST(EditorVerdict, CountsNoneOneOrSeveralAndGradesAUniqueLevel) {
    GameGridData single(1, 1);
    single.Cells[0].NumberIsVisible = true;
    single.Cells[0].TargetValue = 4;
    GameGridData impossible = single;
    impossible.Cells[0].TargetValue = 3;
    GameGridData blank(3, 3);
    for (auto& cell : blank.Cells) {
        cell.NumberIsVisible = false;
    }
    const struct {
        const char* name;
        GameGridData level;
        SolutionCount count;
    } cases[] = {
        {"a 1 x 1 board showing its 4", single, SolutionCount::One},
        {"a 1 x 1 board showing 3", impossible, SolutionCount::None},
        {"a 3 x 3 board without numbers", blank, SolutionCount::Several},
    };
    for (const auto& c : cases) {
        const editor::EditorVerdict verdict = editor::JudgeLevel(c.level);
        EXPECT_EQ(verdict.Count, c.count) << c.name;
        EXPECT_EQ(verdict.Grade.has_value(), c.count == SolutionCount::One) << c.name;
    }
    EXPECT_EQ(editor::JudgeLevel(single).Describe(), "unique, easy");
    EXPECT_EQ(editor::JudgeLevel(blank).Describe(), "2+ solutions");
}

TEST(EditorVerdict, NamesThePlayersGrade) {
    const struct {
        testsupport::Rows rows;
        const char* describe;
    } cases[] = {
        {{"4"}, "unique, easy"},
        // The 0s and the 2s beside them are read through the lines at a number's corners.
        {{"....", "2.02", "0.2.", "..3."}, "unique, normal"},
        // Diagonals of 3s and 2s: pairs of sides at a corner.
        {{"0..3", "..3.", "2..2", "3.22"}, "unique, tricky"},
    };
    for (const auto& c : cases) {
        const GameGridData level = testsupport::MakeLevel(c.rows);
        const editor::EditorVerdict verdict = editor::JudgeLevel(level);
        EXPECT_EQ(verdict.Describe(), c.describe) << c.rows[0];
        EXPECT_EQ(verdict.Grade, GradePuzzle(level)) << c.rows[0];
    }
}

namespace {

class EditorVerdictScene : public EditorSceneTest {
  protected:
    // A generated 6 x 6 level reduced to the numbers its unique solution needs.
    void SetUp() override {
        EditorSceneTest::SetUp();
        Editor().widthText = std::string("6");
        Editor().heightText = std::string("6");
        Editor().generatorDepthText = std::string("12");
        Editor().visiblePercentageText = std::string("1");
        Editor().GenerateNewLevel();
        Step();
        Editor().ShowNumbersForUniqueness();
        Editor().HideUnneededNumbers();
        Step();
    }
    Tile* FirstShownTile() const {
        for (const auto& tile : Grid().GetTiles()) {
            if (tile->NumberIsVisible) {
                return tile.get();
            }
        }
        return nullptr;
    }
};

} // namespace

TEST_F(EditorVerdictScene, AnEditThatBreaksUniquenessIsMarkedAndOneThatRestoresItClearsTheMark) {
    ASSERT_TRUE(Editor().GetVerdict().IsUnique()) << Editor().GetVerdict().Describe();
    ASSERT_TRUE(Editor().ValidateLevel());
    Tile* shown = FirstShownTile();
    ASSERT_NE(shown, nullptr);
    const int numbersBefore = Editor().GetVerdict().ShownNumbers;

    // Every number left is needed: hiding one (a tap with the numbers tool) leaves several solutions.
    Editor().SetTapFunctionality(0);
    Click(shown->GetPosition());
    ASSERT_FALSE(shown->NumberIsVisible);
    EXPECT_FALSE(Editor().GetVerdict().IsUnique());
    EXPECT_EQ(Editor().GetVerdict().Count, SolutionCount::Several);
    EXPECT_EQ(Editor().GetVerdict().ShownNumbers, numbersBefore - 1);

    // Saving it asks first and writes nothing until confirmed; then it goes on, here to the browser
    // since the level has no name yet.
    Editor().QuickSaveLevel();
    EXPECT_TRUE(Editor().IsAwaitingSaveConfirmation());
    EXPECT_FALSE(Editor().Browser().IsOpen());
    Editor().ConfirmSave();
    ASSERT_TRUE(Editor().Browser().IsOpen());
    Editor().BrowserChooseName("v/1");
    EXPECT_TRUE(fs::exists(resources / "Data/Levels/v/1.json"));
    EXPECT_EQ(Editor().GetCurrentLevelName(), "Data/Levels/v/1");

    // Showing the number again restores the unique verdict; an edit also drops a waiting save.
    Editor().QuickSaveLevel();
    ASSERT_TRUE(Editor().IsAwaitingSaveConfirmation());
    Click(shown->GetPosition());
    EXPECT_TRUE(shown->NumberIsVisible);
    EXPECT_TRUE(Editor().GetVerdict().IsUnique());
    EXPECT_TRUE(Editor().GetVerdict().Grade.has_value());
    EXPECT_FALSE(Editor().IsAwaitingSaveConfirmation());
}

TEST_F(EditorVerdictScene, HidingExtraNumbersKeepsEveryOneNeededAndShowingAddsOnlyNeededOnes) {
    ASSERT_TRUE(Editor().GetVerdict().IsUnique());
    // After hiding, each number left is needed.
    GameGridData level = Grid().LE_ConvertToGridData();
    for (GameGridDataCell& cell : level.Cells) {
        if (cell.NumberIsVisible) {
            cell.NumberIsVisible = false;
            EXPECT_FALSE(editor::JudgeLevel(level).IsUnique());
            cell.NumberIsVisible = true;
        }
    }

    // Hide two numbers (no longer unique); the operation shows numbers back as one undo step, each
    // of them needed.
    int hidden = 0;
    for (const auto& tile : Grid().GetTiles()) {
        if (tile->NumberIsVisible && hidden < 2) {
            LevelEditorHooks::Current().SwapVisible(tile.get());
            ++hidden;
        }
    }
    Step();
    ASSERT_FALSE(Editor().GetVerdict().IsUnique());
    const GameGridData before = Grid().LE_ConvertToGridData();
    const int undoSteps = History().GetPastCommands().Count();
    Editor().ShowNumbersForUniqueness();
    Step();
    EXPECT_TRUE(Editor().GetVerdict().IsUnique());
    EXPECT_EQ(History().GetPastCommands().Count(), undoSteps + 1);
    GameGridData after = Grid().LE_ConvertToGridData();
    int added = 0;
    for (size_t i = 0; i < after.Cells.size(); ++i) {
        if (after.Cells[i].NumberIsVisible && !before.Cells[i].NumberIsVisible) {
            ++added;
            after.Cells[i].NumberIsVisible = false;
            EXPECT_FALSE(editor::JudgeLevel(after).IsUnique()) << "tile " << i << " was not needed";
            after.Cells[i].NumberIsVisible = true;
        }
        EXPECT_TRUE(!before.Cells[i].NumberIsVisible || after.Cells[i].NumberIsVisible)
            << "a number was hidden";
    }
    EXPECT_GE(added, 1);
    EXPECT_LE(added, 2);
    Editor().Undo();
    Step();
    EXPECT_FALSE(Editor().GetVerdict().IsUnique());
}
