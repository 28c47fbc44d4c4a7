// The tap tools, drag-drawing, the keys and the history of the editor, driven by scripted mouse and
// keys on the real editor scene.
#include "EditorSceneFixture.h"

#include "board/CornerGO.h"
#include "framework/zoSoundManager.h"
#include "puzzle/rules/zoGlobal.h"

#include <algorithm>

using namespace editortest;
using engine::KeyCode;

namespace {

class EditorToolsTest : public EditorSceneTest {
  protected:
    void SetUp() override {
        EditorSceneTest::SetUp();
        Build(SmallLevel());
    }
    Tile& TileAt(int x, int y) const {
        return *Grid().GetTiles()[static_cast<size_t>(y * Grid().GetWidth() + x)];
    }
};

} // namespace

TEST_F(EditorToolsTest, EachTapToolChangesOnlyItsKindOfElementAndUndoes) {
    Tile& middle = TileAt(1, 1);
    Side& outside = *TileAt(2, 2).Sides[zoGlobal::Down];
    Side& onLoop = *TileAt(0, 0).Sides[zoGlobal::Up];
    Corner& corner = *TileAt(2, 2).Corners[zoGlobal::BR];

    // Numbers: a tile tap shows the number; the tile's sides stay as they are.
    Editor().SetTapFunctionality(0);
    const auto drawn = DrawnSides(Grid());
    Click(middle.GetPosition());
    EXPECT_TRUE(middle.NumberIsVisible);
    EXPECT_EQ(DrawnSides(Grid()), drawn);

    // Sides: a side tap draws or removes it; tile taps do nothing now.
    Editor().SetTapFunctionality(1);
    Click(outside.GetPosition());
    EXPECT_TRUE(outside.IsFilled);
    Click(onLoop.GetPosition());
    EXPECT_FALSE(onLoop.IsFilled);
    Click(middle.GetPosition());
    EXPECT_TRUE(middle.NumberIsVisible);

    // Permanent: the side becomes fixed, and a fixed side is then not removed by the sides tool.
    Editor().SetTapFunctionality(2);
    zoSoundManager::ClearRecordedRequests();
    Click(onLoop.GetPosition());
    EXPECT_TRUE(onLoop.IsPermanentlyFilled);
    const auto& sounds = zoSoundManager::RecordedRequests();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), zoSoundManager::Request{SND_STUB, 0}), sounds.end());
    EXPECT_TRUE(onLoop.IsFilled);
    Editor().SetTapFunctionality(1);
    Click(onLoop.GetPosition());
    EXPECT_TRUE(onLoop.IsFilled);

    // Corners: the corner is cut out, with the side drawn at it.
    Editor().SetTapFunctionality(3);
    Click(corner.GetPosition());
    EXPECT_TRUE(corner.IsDisabled);
    EXPECT_FALSE(outside.IsFilled);

    // Five edits, undone newest first.
    ASSERT_EQ(History().GetPastCommands().Count(), 5);
    Editor().Undo();
    EXPECT_FALSE(corner.IsDisabled);
    EXPECT_FALSE(outside.IsFilled) << "the sides removed at a cut-out corner do not come back";
    Editor().Undo();
    EXPECT_FALSE(onLoop.IsPermanentlyFilled);
    EXPECT_FALSE(onLoop.IsFilled) << "it was not drawn when it was made permanent";
    Editor().Undo();
    EXPECT_TRUE(onLoop.IsFilled);
    Editor().Undo();
    Editor().Undo();
    EXPECT_FALSE(middle.NumberIsVisible);
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(EditorToolsTest, DraggingAcrossCornersDrawsInEditorMode) {
    Editor().SetTapFunctionality(1);
    const Corner* left = TileAt(0, 2).Corners[zoGlobal::BL];
    const Corner* right = TileAt(2, 2).Corners[zoGlobal::BR];
    const auto before = DrawnSides(Grid());
    MouseDrag({left, right});
    const auto after = DrawnSides(Grid());
    EXPECT_EQ(after.size(), before.size() + 3);
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(TileAt(s, 2).Sides[zoGlobal::Down]->IsFilled);
    }
    // Three steps of the history, one per side.
    EXPECT_EQ(History().GetPastCommands().Count(), 3);
}

TEST_F(EditorToolsTest, KeysSelectToolsGenerateUndoRedoAndOpenTheBrowser) {
    const struct {
        KeyCode key;
        int tool;
    } tools[] = {{KeyCode::Alpha2, 1}, {KeyCode::Alpha3, 2}, {KeyCode::Alpha4, 3}, {KeyCode::Alpha1, 0}};
    for (const auto& t : tools) {
        PressKey(t.key);
        EXPECT_EQ(Editor().GetCurrentTapFunctionality(), t.tool);
        EXPECT_EQ(Editor().TapButtonColor(t.tool), engine::Color(0, 1, 0, 1));
        EXPECT_EQ(Editor().TapButtonColor((t.tool + 1) % 4), engine::Color::White());
    }

    Tile& middle = TileAt(1, 1);
    Click(middle.GetPosition());
    ASSERT_TRUE(middle.NumberIsVisible);
    PressKey(KeyCode::Z);
    EXPECT_FALSE(middle.NumberIsVisible);
    PressKey(KeyCode::Y);
    EXPECT_TRUE(middle.NumberIsVisible);

    // N generates from the fields as a new unnamed level. The size fields show the board's size.
    EXPECT_EQ(Editor().widthText, "3");
    Editor().widthText = std::string("6");
    const GameGrid* before = Editor().GetGrid();
    PressKey(KeyCode::N);
    ASSERT_NE(Editor().GetGrid(), nullptr);
    EXPECT_NE(Editor().GetGrid(), before);
    EXPECT_EQ(Grid().GetWidth(), 6);
    EXPECT_EQ(Grid().GetHeight(), 3);
    EXPECT_TRUE(Editor().LevelHasChanged());
    EXPECT_TRUE(Editor().GetCurrentLevelName().empty());

    // L opens the browser on the levels folder; while it is open the editor's keys rest.
    PressKey(KeyCode::L);
    ASSERT_TRUE(Editor().Browser().IsOpen());
    EXPECT_EQ(Editor().Browser().GetMode(), editor::LevelFileBrowser::Mode::Open);
    EXPECT_EQ(Editor().Browser().CurrentFolder(), "Data/Levels");
    PressKey(KeyCode::Alpha3);
    EXPECT_EQ(Editor().GetCurrentTapFunctionality(), 0);
    Editor().BrowserCancel();

    // S on a valid level with no name asks for one (the browser in save mode).
    Editor().ShowNumbersForUniqueness();
    PressKey(KeyCode::S);
    EXPECT_EQ(Editor().Browser().GetMode(), editor::LevelFileBrowser::Mode::SaveAs);
}

TEST_F(EditorToolsTest, HiddenNumbersButtonAndTimeLimitReachTheLevel) {
    EXPECT_EQ(Editor().HiddenTilesButtonLabel(), "Hidden: NO");
    Editor().OnHiddenTileButton();
    EXPECT_EQ(Editor().HiddenTilesButtonLabel(), "Hidden: YES");
    EXPECT_EQ(Editor().HiddenTilesButtonColor(), engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(Grid().GetGridData().HasHiddenTiles);

    EXPECT_EQ(Editor().TimeLimitDisplayColor().a, 0);
    Editor().TimeLimitText = std::string("90");
    Editor().UpdateTimeLimit();
    EXPECT_EQ(Editor().TimeLimitDisplayText(), "Has Time Limit: 90 Seconds");
    EXPECT_EQ(Editor().TimeLimitDisplayColor(), engine::Color(0, 0, 0, 1));
    Editor().TimeLimitText = std::string("soon");
    Editor().UpdateTimeLimit();
    EXPECT_EQ(Grid().GetLevelTimeLimit(), -1);
    EXPECT_EQ(Editor().TimeLimitDisplayColor().a, 0);
}

TEST_F(EditorToolsTest, HistoryKeepsTheLast99Of100EditsAndRedoesThemAll) {
    Tile& middle = TileAt(1, 1);
    auto& hooks = LevelEditorHooks::Current();
    ASSERT_TRUE(hooks.SwapVisible);
    // 100 edits alternate the middle tile's number and the bottom-right corner.
    Corner& corner = *TileAt(2, 2).Corners[zoGlobal::BR];
    for (int i = 0; i < 100; ++i) {
        if (i % 2 == 0) {
            hooks.SwapVisible(&middle);
        } else {
            hooks.DisableCorner(&corner);
        }
    }
    // Even counts of toggles: both are back where they started.
    EXPECT_FALSE(middle.NumberIsVisible);
    EXPECT_FALSE(corner.IsDisabled);
    EXPECT_EQ(History().GetPastCommands().Count(), 99);

    for (int i = 0; i < 120; ++i) {
        Editor().Undo();
    }
    // The 99 newest are undone; the oldest (showing the number) was forgotten and stays.
    EXPECT_TRUE(middle.NumberIsVisible);
    EXPECT_FALSE(corner.IsDisabled);
    EXPECT_FALSE(History().CanUndo());
    for (int i = 0; i < 120; ++i) {
        Editor().Redo();
    }
    EXPECT_FALSE(middle.NumberIsVisible);
    EXPECT_FALSE(corner.IsDisabled);
    EXPECT_EQ(History().GetPastCommands().Count(), 99);
}
