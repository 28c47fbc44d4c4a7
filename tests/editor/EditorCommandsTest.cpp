// The editor's commands and board operations on a bare board: each command and its undo, the
// write-back into a level, and the solve check following the shown numbers the editor changes.
#include "EditorTestLevels.h"
#include "editor/EditorVerdict.h"
#include "editor/LevelEditor.h"

#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/commands/Cmd_LE_DisableCorner.h"
#include "puzzle/commands/Cmd_LE_SwapLinePermanence.h"
#include "puzzle/commands/Cmd_LE_SwapVisible.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/zoGlobal.h"

#include <gtest/gtest.h>

using namespace editortest;

namespace {

struct EditedBoard {
    GameGrid grid;
    explicit EditedBoard(const GameGridData& data) {
        grid.InitGrid(data);
        grid.LE_LevelEditorModeInit();
        grid.LE_LevelEditorModeUpdate();
    }
    Tile& TileAt(int x, int y) { return *grid.GetTiles()[static_cast<size_t>(y * grid.GetWidth() + x)]; }
};

} // namespace

TEST(EditorCommands, EditModeDrawsTheSolutionAndNumbersFollowTheDrawing) {
    EditedBoard b(SmallLevel());
    EXPECT_TRUE(b.grid.IsSolved(true));
    Side& top = *b.TileAt(0, 0).Sides[zoGlobal::Up];
    Cmd_FillLine remove(&top);
    remove.Execute();
    b.grid.LE_LevelEditorModeUpdate();
    EXPECT_EQ(b.TileAt(0, 0).TargetNumSides, 1);
    // The solution mark stays on a removed side; the written-back level takes the drawing.
    EXPECT_TRUE(top.ShouldBeFilled);
    const GameGridData& data = b.grid.LE_ConvertToGridData();
    EXPECT_EQ(data.Cells[0].TargetValue, 1);
    EXPECT_FALSE(data.Cells[0].SideShouldBeFilled[zoGlobal::Up]);
    EXPECT_EQ(data.Width, 3);
    EXPECT_EQ(data.NumPathsNeeded, 1);
}

TEST(EditorCommands, SwapVisibleTogglesAndTheSolveCheckFollows) {
    EditedBoard b(SmallLevel());
    Tile& middle = b.TileAt(1, 1);
    ASSERT_FALSE(middle.NumberIsVisible);
    const int shownBefore = b.grid.GetNumVisibleTiles();

    Cmd_LE_SwapVisible show(&middle);
    show.Execute();
    EXPECT_TRUE(middle.NumberIsVisible);
    // A number that no longer matches the drawing must now fail the check: the check's list of
    // shown tiles follows the tile's flag, not the flags at build time.
    middle.TargetNumSides = 3;
    EXPECT_FALSE(b.grid.IsSolved(true));
    EXPECT_EQ(b.grid.GetNumVisibleTiles(), shownBefore + 1);
    show.Undo();
    EXPECT_FALSE(middle.NumberIsVisible);
    EXPECT_TRUE(b.grid.IsSolved(true));
    EXPECT_EQ(b.grid.GetNumVisibleTiles(), shownBefore);

    // Hiding every number leaves nothing to solve by.
    for (const auto& tile : b.grid.GetTiles()) {
        tile->NumberIsVisible = false;
    }
    engine::LogCapture log;
    EXPECT_FALSE(b.grid.IsSolved(true));
}

TEST(EditorCommands, PermanenceDrawsAndUndoRestoresTheDrawnStateAtCreation) {
    EditedBoard b(SmallLevel());
    Side& undrawn = *b.TileAt(2, 2).Sides[zoGlobal::Down];
    ASSERT_FALSE(undrawn.IsFilled);
    Cmd_LE_SwapLinePermanence makeFixed(&undrawn);
    makeFixed.Execute();
    EXPECT_TRUE(undrawn.IsPermanentlyFilled);
    EXPECT_TRUE(undrawn.IsFilled);
    makeFixed.Undo();
    EXPECT_FALSE(undrawn.IsPermanentlyFilled);
    EXPECT_FALSE(undrawn.IsFilled);

    // Made permanent, then a second command (created while the side is drawn) takes permanence off
    // and leaves the side drawn.
    makeFixed.Execute();
    Cmd_LE_SwapLinePermanence release(&undrawn);
    release.Execute();
    EXPECT_FALSE(undrawn.IsPermanentlyFilled);
    EXPECT_TRUE(undrawn.IsFilled);
    EXPECT_TRUE(b.grid.LE_ConvertToGridData().Cells[8].SideShouldBeFilled[zoGlobal::Down]);
}

TEST(EditorCommands, DisablingACornerOnTheLoopRemovesItsSidesAndUndoLeavesThemRemoved) {
    EditedBoard b(SmallLevel());
    Corner& corner = *b.TileAt(0, 0).Corners[zoGlobal::TL];
    Side& up = *b.TileAt(0, 0).Sides[zoGlobal::Up];
    Side& left = *b.TileAt(0, 0).Sides[zoGlobal::Left];
    up.IsPermanentlyFilled = true;
    ASSERT_TRUE(up.IsFilled && left.IsFilled);

    Cmd_LE_DisableCorner disable(&corner);
    disable.Execute();
    EXPECT_TRUE(corner.IsDisabled);
    EXPECT_FALSE(up.IsFilled);
    EXPECT_FALSE(left.IsFilled);
    EXPECT_FALSE(up.IsPermanentlyFilled);
    disable.Undo();
    EXPECT_FALSE(corner.IsDisabled);
    EXPECT_FALSE(up.IsFilled);
    EXPECT_FALSE(left.IsFilled);

    disable.Execute();
    const GameGridData& data = b.grid.LE_ConvertToGridData();
    EXPECT_TRUE(data.Cells[0].DisabledCorners[zoGlobal::TL]);
    EXPECT_EQ(data.Cells[0].TargetValue, 0);
}

TEST(EditorCommands, ParsingFieldsFallsBackToTheDefault) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    };
    const Case cases[] = {
        {"7", 7, 7},  {" 12 ", 12, 12}, {"+3", 3, 3},   {"-1", -1, -1},  {"0.5", -9, 0.5f},
        {"", -9, -2}, {"abc", -9, -2},  {"4x", -9, -2}, {"nan", -9, -2}, {"inf", -9, -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editor::LevelEditor::ParseInt(c.text, -9), c.asInt) << c.text;
        EXPECT_EQ(editor::LevelEditor::ParseFloat(c.text, -2), c.asFloat) << c.text;
    }
}
