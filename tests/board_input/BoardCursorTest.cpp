// The board's cursor: where it appears, how it moves past disabled dots, drawing and crossing from
// the keyboard and a controller (one undo step each), and when it rests.
#include "support/GameSceneFixture.h"
#include "support/ScriptedInputs.h"

#include "board/BoardCursor.h"
#include "engine/input/Gamepad.h"
#include "engine/scene/Camera.h"
#include "puzzle/commands/GridCommandController.h"
#include "ui/zoMenuController.h"

#include <cmath>

using namespace testsupport;
using engine::KeyCode;
using engine::PadButton;

namespace {

// Plays real levels in the game scene and drives the board's cursor with scripted keys, pad
// buttons and mouse moves, then reads the outcome from the cursor's corner index, the flags of the
// sides and the undo history. The input helpers schedule from frame Next() and step the frames
// themselves, so the effect can be checked as soon as they return. Tests name dots by column and
// row from the top left, and the lookup helpers turn these into the grid's own objects.
class BoardCursorTest : public GameSceneTest {
  protected:
    // The tutorial's first level: 3 x 3 tiles, so 4 x 4 dots.
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_TRUE(game->PlayLevel("tutorial", 0));
        StepSeconds(0.8f);
        cursor = engine->scene().FindFirstActive<BoardCursor>();
        ASSERT_NE(cursor, nullptr);
    }

    // The dot in column c and row r from the top left.
    Corner* CornerAt(int c, int r) const {
        for (const auto& corner : Grid()->GetCorners()) {
            const engine::Vector3 p = corner->GetPosition();
            // Dots lie half a unit off the whole numbers and y falls as rows go down: column 2,
            // row 1 is at x 1.5, y -0.5. The tolerance only absorbs rounding, as neighbours are a
            // whole unit apart.
            if (std::fabs(p.x - (static_cast<float>(c) - 0.5f)) < 0.01f &&
                std::fabs(p.y - (0.5f - static_cast<float>(r))) < 0.01f) {
                return corner.get();
            }
        }
        return nullptr;
    }
    int IndexAt(int c, int r) const { return Grid()->GetCornerIndex(CornerAt(c, r)); }
    Side* SideBetween(int c0, int r0, int c1, int r1) const {
        // The first dot is used without a null check, so its column and row must be on the board.
        return CornerAt(c0, r0)->GetLinkingSide(CornerAt(c1, r1));
    }

    void Key(KeyCode key, std::initializer_list<KeyCode> modifiers = {}) {
        Steps(ScriptKeyChord(script, Next(), modifiers, key));
    }
    // Through the virtual controller: its events arrive a frame after each change.
    void PadDown(PadButton button) {
        script.PressPad(Next(), button);
        Steps(2);
    }
    void PadUp(PadButton button) {
        script.ReleasePad(Next(), button);
        Steps(2);
    }
    void Pad(PadButton button) {
        script.TapPad(Next(), button);
        // One step more than for a single change, because a tap is a press and a release.
        Steps(3);
    }

    BoardCursor* cursor = nullptr;
};

} // namespace

TEST_F(BoardCursorTest, FirstArrowShowsItOnTheTopLeftEnabledDotAndArrowsSkipDisabledOnes) {
    CornerAt(0, 0)->IsDisabled = true;
    CornerAt(2, 1)->IsDisabled = true;
    // -1 stands for a cursor that has not been placed on any dot yet.
    EXPECT_EQ(cursor->CornerIndex(), -1);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(cursor->CornerIndex(), IndexAt(1, 0)) << "the first arrow only shows it, past the cut corner";

    struct Row {
        KeyCode key;
        int c, r;
    };
    const Row rows[] = {
        {KeyCode::DownArrow, 1, 1},  {KeyCode::RightArrow, 3, 1}, // over the disabled dot
        {KeyCode::RightArrow, 3, 1},                              // the edge: it stays
        {KeyCode::UpArrow, 3, 0},    {KeyCode::LeftArrow, 2, 0},
    };
    // Each row starts where the one before ended, beginning at (1,0), so the order of the rows
    // matters.
    for (const Row& row : rows) {
        Key(row.key);
        EXPECT_EQ(cursor->CornerIndex(), IndexAt(row.c, row.r)) << row.c << "," << row.r;
    }

    // The pointer takes over: the cursor hides, and the next arrow shows it where it was.
    script.MoveMouse(Next(), {5, 5});
    Steps(2);
    EXPECT_FALSE(cursor->IsShown());
    Key(KeyCode::DownArrow);
    // Down did not move it from (2,0), the last dot of the table: the arrow was spent on showing
    // the cursor.
    EXPECT_EQ(cursor->CornerIndex(), IndexAt(2, 0));
}

TEST_F(BoardCursorTest, ShiftDrawsAlongCtrlCrossesInPlaceAndEachIsOneUndoStep) {
    Key(KeyCode::RightArrow); // shown at the top left
    Key(KeyCode::RightArrow, {KeyCode::LeftShift});
    Key(KeyCode::DownArrow, {KeyCode::LeftShift});
    EXPECT_TRUE(SideBetween(0, 0, 1, 0)->IsFilled);
    EXPECT_TRUE(SideBetween(1, 0, 1, 1)->IsFilled);
    EXPECT_EQ(cursor->CornerIndex(), IndexAt(1, 1)) << "drawing moves along the side";

    Key(KeyCode::RightArrow, {KeyCode::LeftControl});
    EXPECT_TRUE(SideBetween(1, 1, 2, 1)->IsCrossed);
    EXPECT_EQ(cursor->CornerIndex(), IndexAt(1, 1)) << "crossing stays";

    // Back up the drawn side: it is removed.
    Key(KeyCode::UpArrow, {KeyCode::RightShift});
    EXPECT_FALSE(SideBetween(1, 0, 1, 1)->IsFilled);
    EXPECT_EQ(cursor->CornerIndex(), IndexAt(1, 0));

    // Undo takes back one action at a time, newest first.
    Key(KeyCode::Z, {KeyCode::LeftControl});
    EXPECT_TRUE(SideBetween(1, 0, 1, 1)->IsFilled);
    Key(KeyCode::Z, {KeyCode::LeftControl});
    EXPECT_FALSE(SideBetween(1, 1, 2, 1)->IsCrossed);
    Key(KeyCode::Z, {KeyCode::LeftControl});
    EXPECT_FALSE(SideBetween(1, 0, 1, 1)->IsFilled);
    EXPECT_TRUE(SideBetween(0, 0, 1, 0)->IsFilled);
}

TEST_F(BoardCursorTest, AControllersAOrXHeldWithTheDpadDrawsOrCrossesAndTheShouldersUndoAndRedo) {
    Pad(PadButton::DpadRight); // shown at the top left
    // A stays down over both d-pad taps, so each of them draws a side. It is released before the
    // crossing below, which is done with X alone.
    PadDown(PadButton::A);
    Pad(PadButton::DpadRight);
    Pad(PadButton::DpadDown);
    PadUp(PadButton::A);
    EXPECT_TRUE(SideBetween(0, 0, 1, 0)->IsFilled);
    EXPECT_TRUE(SideBetween(1, 0, 1, 1)->IsFilled);
    EXPECT_TRUE(engine::Gamepad::inUse());

    PadDown(PadButton::X);
    Pad(PadButton::DpadLeft);
    PadUp(PadButton::X);
    EXPECT_TRUE(SideBetween(0, 1, 1, 1)->IsCrossed);
    EXPECT_EQ(cursor->CornerIndex(), IndexAt(1, 1));

    Pad(PadButton::LeftShoulder);
    EXPECT_FALSE(SideBetween(0, 1, 1, 1)->IsCrossed);
    Pad(PadButton::RightShoulder);
    EXPECT_TRUE(SideBetween(0, 1, 1, 1)->IsCrossed);

    // Plain d-pad presses only move.
    Pad(PadButton::DpadDown);
    EXPECT_EQ(cursor->CornerIndex(), IndexAt(1, 2));
    EXPECT_FALSE(SideBetween(1, 1, 1, 2)->IsFilled);
}

TEST_F(BoardCursorTest, KeysRestUnderAPopupAndNeverChangeAFixedSide) {
    Key(KeyCode::RightArrow);
    // Only the list entry is made and no popup is opened, so clearing the list is enough to end
    // this state.
    game->menus->ActivePopupTypes.push_back(static_cast<zoPopupType>(0));
    Key(KeyCode::RightArrow, {KeyCode::LeftShift});
    EXPECT_FALSE(SideBetween(0, 0, 1, 0)->IsFilled);
    EXPECT_FALSE(cursor->IsShown()) << "the ring hides while a popup is up";
    game->menus->ActivePopupTypes.clear();

    Side* fixed = SideBetween(0, 0, 1, 0);
    // The flags are set straight on the side and not through a command, so they add nothing to the
    // history counted next.
    fixed->IsPermanentlyFilled = true;
    fixed->IsFilled = true;
    const int before = game->history->GetPastCommands().Count();
    // This arrow only brings the ring back at (0,0), so the Shift press after it starts at the
    // fixed side.
    Key(KeyCode::RightArrow); // shown again
    Key(KeyCode::RightArrow, {KeyCode::LeftShift});
    EXPECT_TRUE(fixed->IsFilled);
    EXPECT_EQ(game->history->GetPastCommands().Count(), before);
    EXPECT_EQ(cursor->CornerIndex(), IndexAt(1, 0)) << "a fixed side is walked along";
    // From (1,0) this aims at the same fixed side from its other end.
    Key(KeyCode::LeftArrow, {KeyCode::LeftControl});
    EXPECT_FALSE(fixed->IsCrossed);
}

TEST_F(BoardCursorTest, ZoomedInTheCameraFollowsTheCursorToTheFarSideOfTheBoard) {
    ASSERT_TRUE(game->PlayLevel("normal_5_2", 2));
    StepSeconds(0.8f);
    const engine::Camera* camera = engine::Camera::main();
    // A smaller orthographic size shows less of the board. The fitted size is kept to prove the
    // zoom is deep enough; with the whole board in view, the checks below would pass without any
    // following.
    const float fitted = camera->orthographicSize;
    for (int i = 0; i < 10; ++i) {
        Key(KeyCode::Equals);
    }
    ASSERT_LT(camera->orthographicSize, fitted * 0.7f) << "+ zooms in";
    // Looks up the cursor's dot afresh at each call. The cursor must have been placed first, since
    // -1 cast to size_t would index far past the corners.
    const auto inView = [&] {
        const engine::Vector3 dot =
            Grid()->GetCorners()[static_cast<size_t>(cursor->CornerIndex())]->GetPosition();
        const engine::Vector3 screen = camera->WorldToScreenPoint(dot);
        return screen.x > 0 && screen.x < 1280 && screen.y > 0 && screen.y < 720;
    };
    Key(KeyCode::RightArrow);
    ASSERT_TRUE(cursor->IsShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(inView()) << "the top-left dot is brought into view";
    // One step right and one down per pass leads diagonally away from the top left, and the view
    // is checked after every pair.
    for (int i = 0; i < Grid()->GetWidth(); ++i) {
        Key(KeyCode::RightArrow);
        Key(KeyCode::DownArrow);
        EXPECT_TRUE(inView()) << "step " << i;
    }
    const float zoomed = camera->orthographicSize;
    Key(KeyCode::Minus);
    EXPECT_GT(camera->orthographicSize, zoomed) << "- zooms out";
}
