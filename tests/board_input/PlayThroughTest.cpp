// A development level played end to end through the game's real scene: scripted mouse taps on
// sides and drags across corners solve it; the puzzle ends only once it has stayed solved for more
// than half a second with no drag alive, deletes the in-level save and plays the completion sound.
#include "support/GameSceneFixture.h"
#include "support/ScriptedInputs.h"

#include <algorithm>
#include <cmath>

#include "framework/zoSaveGameSystemJSON.h"
#include "puzzle/rules/zoGlobal.h"
#include "ui/zoMenuController.h"

using namespace testsupport;

namespace {

struct SideRun {
    int row, firstColumn, lastColumn; // lattice points, the run covers the sides between them
};

class PlayThroughTest : public GameSceneTest {
  protected:
    engine::Vector3 LatticePoint(int column, int row) const { return {column - 0.5f, 0.5f - row, 0}; }
    static bool NeedsToggle(const Side* side) {
        return side != nullptr && !side->IsPermanentlyFilled && side->IsFilled != side->ShouldBeFilled;
    }
    Side* HorizontalSide(int column, int row) const {
        const engine::Vector3 want{static_cast<float>(column), 0.5f - row, 0};
        for (const auto& side : Grid()->GetSides()) {
            const engine::Vector3 p = side->GetPosition();
            if (!side->IsVertical && std::abs(p.x - want.x) < 0.01f && std::abs(p.y - want.y) < 0.01f) {
                return side.get();
            }
        }
        return nullptr;
    }
    // Maximal runs of horizontal sides that need drawing, row by row.
    std::vector<SideRun> HorizontalRuns() const {
        std::vector<SideRun> runs;
        for (int row = 0; row <= Grid()->GetHeight(); ++row) {
            int start = -1;
            for (int column = 0; column <= Grid()->GetWidth(); ++column) {
                const bool toggle = column < Grid()->GetWidth() && NeedsToggle(HorizontalSide(column, row));
                if (toggle && start < 0) {
                    start = column;
                } else if (!toggle && start >= 0) {
                    runs.push_back({row, start, column});
                    start = -1;
                }
            }
        }
        return runs;
    }
    void Tap(engine::Vector3 world) {
        script.Click(Next(), ScreenOf(world));
        Steps(2);
    }
    // Presses on the first point, jumps to the last in one frame, and holds there.
    void DragAndHold(const SideRun& run) {
        Steps(ScriptMouseDrag(script, Next(),
                              {ScreenOf(LatticePoint(run.firstColumn, run.row)),
                               ScreenOf(LatticePoint(run.lastColumn, run.row))},
                              false));
    }
    void Release() {
        script.ReleaseMouse(Next(), 0);
        Step();
    }
    bool SaveExists() const {
        return zoSaveGameSystemJSON::DoesSaveGameExist(game->gameplay->GetLevelFilename());
    }
};

} // namespace

TEST_F(PlayThroughTest, ScriptedTapsAndDragsSolveDevelopmentLevels) {
    // Plain, with permanent sides, with disabled corners.
    for (const int level : {0, 2, 3}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(game->PlayLevel("dev", level));
        // Out with the old board (after the first), in with the new one.
        StepSeconds(1.1f);
        zoSoundManager::ClearRecordedRequests();
        const auto runs = HorizontalRuns();
        ASSERT_FALSE(runs.empty());

        // Vertical sides by taps; a tap under an open popup changes nothing.
        std::vector<Side*> taps;
        for (const auto& side : Grid()->GetSides()) {
            if (side->IsVertical && NeedsToggle(side.get())) {
                taps.push_back(side.get());
            }
        }
        ASSERT_FALSE(taps.empty());
        game->menus->ShowPopup(zoPopupType::PUZZLE_COMPLETE_POPUP);
        Tap(taps[0]->GetPosition());
        EXPECT_FALSE(taps[0]->IsFilled);
        game->menus->DismissPopup();
        // The popup's underlay takes the pointer until it has slid away.
        StepSeconds(0.35f);
        for (Side* side : taps) {
            Tap(side->GetPosition());
            EXPECT_TRUE(side->IsFilled);
        }
        game->gameplay->PerformSave();
        EXPECT_TRUE(SaveExists());

        // Horizontal sides by drags, the last one held on its final corner.
        for (size_t i = 0; i < runs.size(); ++i) {
            DragAndHold(runs[i]);
            for (int column = runs[i].firstColumn; column < runs[i].lastColumn; ++column) {
                EXPECT_TRUE(HorizontalSide(column, runs[i].row)->IsFilled);
            }
            if (i + 1 < runs.size()) {
                Release();
            }
        }
        ASSERT_TRUE(Grid()->IsSolved(false));
        StepSeconds(1.0f);
        EXPECT_FALSE(game->gameplay->HasBeenSolved()) << "ended while a drag was alive";

        Release();
        StepSeconds(0.45f);
        EXPECT_FALSE(game->gameplay->HasBeenSolved());
        StepSeconds(0.15f);
        EXPECT_TRUE(game->gameplay->HasBeenSolved());
        EXPECT_FALSE(SaveExists());
        const auto& sounds = zoSoundManager::RecordedRequests();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), zoSoundManager::Request{SND_LEVEL_COMPLETE, 0}),
                  sounds.end());
        EXPECT_EQ(game->menus->ActivePopupTypes,
                  std::vector<zoPopupType>{zoPopupType::PUZZLE_COMPLETE_POPUP});
        game->menus->DismissPopup();
        StepSeconds(0.4f); // past the menu-change block before the next level
    }
}

TEST_F(PlayThroughTest, APointerThatMovesOnInTheFrameOfThePressKeepsTheDragsFirstSide) {
    for (const bool handheld : {false, true}) {
        SCOPED_TRACE(handheld ? "finger" : "mouse");
        engine::Input::SetHandheld(handheld);
        ASSERT_TRUE(game->PlayLevel("dev", 0));
        // Out with the old board (after the first), in with the new one.
        StepSeconds(1.1f);
        Grid()->ResetLevel(); // the first pass's drawing, restored from its save
        Side* first = HorizontalSide(0, 0);
        Side* second = HorizontalSide(1, 0);
        ASSERT_TRUE(first != nullptr && second != nullptr);
        ASSERT_FALSE(first->IsFilled || first->IsPermanentlyFilled || second->IsFilled ||
                     second->IsPermanentlyFilled);
        // Press on the first point, and the pointer is over the second before the frame is drawn.
        const engine::Vector2 a = ScreenOf(LatticePoint(0, 0));
        const engine::Vector2 b = ScreenOf(LatticePoint(1, 0));
        const engine::Vector2 c = ScreenOf(LatticePoint(2, 0));
        if (handheld) {
            script.Touch(Next(), 0, engine::TouchPhase::Began, a);
            script.Touch(Next(), 0, engine::TouchPhase::Moved, b);
            Step();
            script.Touch(Next(), 0, engine::TouchPhase::Moved, c);
            Steps(2);
            script.Touch(Next(), 0, engine::TouchPhase::Ended, c);
            Step();
        } else {
            script.MoveMouse(Next(), a);
            script.PressMouse(Next(), 0);
            script.MoveMouse(Next(), b);
            Step();
            script.MoveMouse(Next(), c);
            Step();
            Release();
        }
        EXPECT_TRUE(first->IsFilled);
        EXPECT_TRUE(second->IsFilled);
        StepSeconds(0.4f); // past the menu-change block before the level opens again
    }
    engine::Input::SetHandheld(false);
}
