// Drag-to-draw: runs along rows and columns, skipped sides, undo steps, re-anchoring and the lines.
#include "BoardInputTestScene.h"

#include "puzzle/rules/zoGlobal.h"

#include <algorithm>

using namespace boardinputtest;

namespace {
// Sorting removes the order in which the callers list the sides, since comparing two vectors is
// order-sensitive and the drawn set is checked as ascending indices.
std::vector<int> Indices(const GameGrid& grid, const std::vector<Side*>& sides) {
    std::vector<int> out;
    for (const Side* side : sides) {
        out.push_back(grid.GetSideIndex(side));
    }
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

TEST(DragLineManager, DragAcrossARowTogglesTheSidesBetweenSkippingPermanentSidesAndDisabledCorners) {
    struct Row {
        const char* name;
        bool permanentSecondSide;      // the side between lattice points 1 and 2 of row 0
        bool disableThirdPoint;        // lattice point 3 of row 0 (the sides 2-3 and 3-4 touch it)
        std::vector<int> drawnBetween; // k: the side between lattice points k and k + 1 of row 0
    };
    // The board has five columns, so row 0 has lattice points 0 to 5 and sides k = 0 to 4. A
    // skipped side leaves a gap but does not stop the run: with point 3 disabled, sides 2 and 3
    // drop out and side 4 is still drawn.
    const Row rows[] = {
        {"plain run", false, false, {0, 1, 2, 3, 4}},
        {"over a permanent side", true, false, {0, 2, 3, 4}},
        {"over a disabled corner", false, true, {0, 1, 4}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameGridData level = MakeLevel({".....", "....."});
        if (row.permanentSecondSide) {
            // The upper side of cell (1, 0) is the one between lattice points 1 and 2 of row 0,
            // which is k = 1.
            SetPermanent(level, 1, 0, zoGlobal::Up);
        }
        if (row.disableThirdPoint) {
            DisableCorner(level, 3, 0);
        }
        DragScene s(level);
        // Read before the drag, so it holds just what the level itself draws. In the permanent row
        // the four dragged sides plus this one make five expected indices.
        const std::vector<int> before = s.DrawnSides();
        s.MouseDrag({{0, 0}, {5, 0}});
        std::vector<Side*> expected;
        for (int k : row.drawnBetween) {
            expected.push_back(s.SideBetween(k, 0, k + 1, 0));
        }
        std::vector<int> expectedIndices = Indices(s.grid, expected);
        // Permanent sides are drawn from the start and stay.
        for (int index : before) {
            expectedIndices.push_back(index);
        }
        // The indices from before the drag were appended at the end, so the list has to be put in
        // order again before it is compared.
        std::sort(expectedIndices.begin(), expectedIndices.end());
        EXPECT_EQ(s.DrawnSides(), expectedIndices);

        // One undo step per toggled side: undoing once takes back only the last one.
        EXPECT_EQ(s.history->GetPastCommands().Count(), static_cast<int>(row.drawnBetween.size()));
        s.history->Undo();
        // The drag runs left to right, so in all three rows side 4-5 is toggled last and side 0-1
        // first. That is why one undo clears the former and leaves the latter.
        EXPECT_FALSE(s.SideBetween(4, 0, 5, 0)->IsFilled);
        EXPECT_TRUE(s.SideBetween(0, 0, 1, 0)->IsFilled);
        EXPECT_FALSE(s.drags->HasActiveDrags());
    }
}

TEST(DragLineManager, ColumnsBackAndForthDiagonalsAndHoldingStill) {
    DragScene s(MakeLevel({"...", "...", "..."}));
    // Down a column, then back up one: the last side is erased again.
    s.MouseDrag({{1, 0}, {1, 2}, {1, 1}});
    EXPECT_EQ(s.DrawnSides(), Indices(s.grid, {s.SideBetween(1, 0, 1, 1)}));

    // A diagonal move only re-anchors; the next in-line point draws from there.
    s.MouseDrag({{0, 0}, {1, 1}, {3, 1}});
    // The first side is left over from the previous drag. The move from (0, 0) to (1, 1) adds
    // nothing but makes (1, 1) the anchor, and the jump to (3, 1) then adds two sides in lattice
    // row 1.
    EXPECT_EQ(s.DrawnSides(), Indices(s.grid, {s.SideBetween(1, 0, 1, 1), s.SideBetween(1, 1, 2, 1),
                                               s.SideBetween(2, 1, 3, 1)}));

    // Holding a finger on one point changes nothing.
    const auto drawn = s.DrawnSides();
    s.script.MoveMouse(s.Next(), s.ScreenOfCorner(2, 2));
    s.script.PressMouse(s.Next(), 0);
    s.Steps(10);
    EXPECT_EQ(s.DrawnSides(), drawn);
    // The drag is alive although it has toggled no side: holding the press on a corner is enough
    // to start it.
    EXPECT_TRUE(s.drags->HasActiveDrags());
    s.script.ReleaseMouse(s.Next(), 0);
    // The release is scripted for the next frame, so the drag ends only when that frame has run.
    s.Step();
    EXPECT_FALSE(s.drags->HasActiveDrags());
}

TEST(DragLineManager, DrawsNeitherUnderAPopupNorOutsideTheGameplayMenu) {
    DragScene s(MakeLevel({"...", "..."}));
    // A drag on a popup's slider runs over the board behind it.
    s.menus->ActivePopupTypes.push_back(static_cast<zoPopupType>(0));
    s.MouseDrag({{0, 0}, {2, 0}});
    EXPECT_TRUE(s.DrawnSides().empty());
    s.menus->ActivePopupTypes.clear();
    s.MouseDrag({{0, 0}, {2, 0}});
    EXPECT_EQ(s.DrawnSides().size(), 2u);

    s.menus->CurrentMenu = zoMenuType::MAIN_MENU;
    s.MouseDrag({{0, 1}, {2, 1}});
    EXPECT_EQ(s.DrawnSides().size(), 2u);
    s.drags->SetToLevelEditMode();
    s.MouseDrag({{0, 1}, {2, 1}});
    EXPECT_EQ(s.DrawnSides().size(), 4u);
}

TEST(DragLineManager, RubberBandRunsFromTheCornerToTheFingerWhileTheDragLives) {
    DragScene s(MakeLevel({"...", "..."}));
    s.drags->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1));
    // The end of the line keeps the red, green and blue it was given, while an alpha of 1 becomes
    // 0.8.
    EXPECT_EQ(s.lines[0]->endColor, engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_FALSE(s.lines[0]->IsEnabled());
    s.script.MoveMouse(s.Next(), s.ScreenOfCorner(1, 1));
    s.script.PressMouse(s.Next(), 0);
    s.Steps(2);
    // The offset moves the finger off the corner, so the two ends of the line can be told apart.
    const engine::Vector2 finger = s.ScreenOfCorner(1, 1) + engine::Vector2{30, 12};
    s.script.MoveMouse(s.Next(), finger);
    s.Step();
    ASSERT_TRUE(s.lines[0]->IsEnabled());
    EXPECT_EQ(s.lines[0]->sortingOrder, DragLineManager::RenderOrder_DragLine);
    const engine::Vector3 from = s.lines[0]->GetPosition(0);
    const engine::Vector3 to = s.lines[0]->GetPosition(1);
    // Lattice point (column, row) lies at world (column - 0.5, 0.5 - row), so corner (1, 1) is at
    // (0.5, -0.5). This end stays on the corner while the other follows the finger.
    EXPECT_NEAR(from.x, 0.5f, 1e-4f);
    EXPECT_NEAR(from.y, -0.5f, 1e-4f);
    const engine::Vector3 fingerWorld = s.camera->ScreenToWorldPoint({finger.x, finger.y, 0});
    EXPECT_NEAR(to.x, fingerWorld.x, 1e-4f);
    EXPECT_NEAR(to.y, fingerWorld.y, 1e-4f);
    s.script.ReleaseMouse(s.Next(), 0);
    s.Step();
    EXPECT_FALSE(s.lines[0]->IsEnabled());
}

TEST(DragLineManager, FingersEachDrawTheirOwnLineAndExtraDragsShareLineZero) {
    DragScene s(MakeLevel({"....", "....", "...."}), true);
    const std::pair<int, int> starts[] = {{0, 0}, {0, 1}, {0, 2}};
    for (int f = 0; f < 3; ++f) {
        s.script.Touch(s.Next(), f, engine::TouchPhase::Began,
                       s.ScreenOfCorner(starts[f].first, starts[f].second));
    }
    s.Step();
    for (int f = 0; f < 3; ++f) {
        // One pixel gives a moved touch without reaching another corner, so the three drags exist
        // before any side is drawn.
        s.script.Touch(s.Next(), f, engine::TouchPhase::Moved,
                       s.ScreenOfCorner(starts[f].first, starts[f].second) + engine::Vector2{1, 0});
    }
    s.Step();
    ASSERT_EQ(s.drags->GetTrackedDrags().size(), 3u);
    EXPECT_EQ(s.drags->GetTrackedDrags()[0].lineIndex, 0);
    EXPECT_EQ(s.drags->GetTrackedDrags()[1].lineIndex, 1);
    EXPECT_EQ(s.drags->GetTrackedDrags()[2].lineIndex, 0);
    for (int f = 0; f < 3; ++f) {
        s.script.Touch(s.Next(), f, engine::TouchPhase::Moved, s.ScreenOfCorner(4, starts[f].second));
    }
    s.Step();
    // Every finger jumps from column 0 to column 4 in one frame and fills the four sides between:
    // 3 x 4 = 12.
    EXPECT_EQ(s.DrawnSides().size(), 12u);
    // Lifting one finger ends only its drag.
    s.script.Touch(s.Next(), 1, engine::TouchPhase::Ended, s.ScreenOfCorner(4, 1));
    s.Step();
    EXPECT_EQ(s.drags->GetTrackedDrags().size(), 2u);
    EXPECT_TRUE(s.lines[0]->IsEnabled());
    EXPECT_FALSE(s.lines[1]->IsEnabled());
}

TEST(DragLineManager, DragWhoseFingerIsNoLongerReportedIsDroppedWithAWarning) {
    DragScene s(MakeLevel({"..", ".."}), true);
    engine::LogCapture log;
    Corner* corner = s.CornerAt(1, 1);
    // Calling the handler directly starts a drag for finger 42, which is not in the touch list.
    // The next frame compares the two and drops the drag.
    s.drags->OnCornerTouchMoved(corner, 42);
    ASSERT_TRUE(s.drags->HasActiveDrags());
    s.Step();
    EXPECT_FALSE(s.drags->HasActiveDrags());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Removed tracked drag touch as no associated touch id found 42"));
}

TEST(DragLineManager, RightButtonDragCrossesTheRunEachSideItsOwnUndoStep) {
    GameGridData level = MakeLevel({"....", "...."});
    SetPermanent(level, 1, 0, zoGlobal::Up);
    DragScene s(level);
    // A drawn side on the way: the right drag crosses it too, taking its line away.
    s.MouseDrag({{2, 0}, {3, 0}});
    Side* drawn = s.SideBetween(2, 0, 3, 0);
    ASSERT_TRUE(drawn->IsFilled);
    // Taken after the left drag, so the later difference counts the right drag alone.
    const int before = s.history->GetPastCommands().Count();

    s.MouseDrag({{0, 0}, {4, 0}}, 1);
    Side* permanent = s.SideBetween(1, 0, 2, 0);
    for (int k = 0; k < 4; ++k) {
        Side* side = s.SideBetween(k, 0, k + 1, 0);
        EXPECT_EQ(side->IsCrossed, side != permanent) << "side " << k;
    }
    EXPECT_TRUE(permanent->IsFilled);
    EXPECT_FALSE(drawn->IsFilled);
    // Four sides less the permanent one make three steps. Crossing the drawn side also removes its
    // line, yet both changes are a single step.
    EXPECT_EQ(s.history->GetPastCommands().Count(), before + 3);
    s.history->Undo();
    EXPECT_FALSE(s.SideBetween(3, 0, 4, 0)->IsCrossed);
    // The first undo took back side 3-4, the last one crossed. This one reaches side 2-3, which
    // had a line before the drag.
    s.history->Undo();
    EXPECT_TRUE(drawn->IsFilled) << "the line comes back with the undo of its cross";
    EXPECT_FALSE(drawn->IsCrossed);

    // Back over crossed sides the right button takes the crosses away, as the left erases lines.
    s.MouseDrag({{1, 0}, {0, 0}}, 1);
    EXPECT_FALSE(s.SideBetween(0, 0, 1, 0)->IsCrossed);
    EXPECT_TRUE(s.DrawnSides().size() == 2u) << "the permanent side and the restored line";
}
