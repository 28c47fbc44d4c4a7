// Crosses played through the game's real scene: right-click and right-button drags on the desktop, a
// long press on a touch screen, Ctrl+Z through lines and crosses, and crosses kept over a replay.
#include "support/GameSceneFixture.h"

#include "board/GridCreator.h"
#include "board/SideGO.h"
#include "game/GameplayManager.h"
#include "puzzle/rules/zoGlobal.h"

using namespace testsupport;
using engine::KeyCode;

namespace {

class CrossMarksTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_TRUE(game->PlayLevel("dev", 0));
        // The gameplay screen slides in with the board.
        StepSeconds(0.6f);
    }
    void TearDown() override {
        engine::Input::SetHandheld(false);
        GameSceneTest::TearDown();
    }

    Side* TileSide(int x, int y, int direction) const {
        return Grid()
            ->GetTiles()[static_cast<size_t>(x + y * Grid()->GetWidth())]
            ->Sides[static_cast<size_t>(direction)];
    }
    engine::Vector3 LatticePoint(int column, int row) const { return {column - 0.5f, 0.5f - row, 0}; }
    SideGO* ViewOf(const Side* side) const {
        auto* creator = dynamic_cast<GridCreator*>(game->boardBuilder);
        const int index = Grid()->GetSideIndex(side);
        return creator != nullptr && index >= 0
                   ? creator->GetViews().SideGOs()[static_cast<size_t>(index)].Get()
                   : nullptr;
    }
    // '-' neither, 'L' drawn, 'X' crossed (with the cross shown).
    char State(const Side* side) const {
        if (side->IsFilled) {
            return side->IsCrossed ? '?' : 'L';
        }
        if (!side->IsCrossed) {
            return '-';
        }
        const SideGO* view = ViewOf(side);
        return view != nullptr && view->IsCrossShown() ? 'X' : 'x';
    }
    void CtrlKey(KeyCode key) {
        script.PressKey(Next(), KeyCode::LeftControl);
        script.TapKey(Next(), key);
        Step();
        script.ReleaseKey(Next(), KeyCode::LeftControl);
        Step();
    }
};

} // namespace

TEST_F(CrossMarksTest, RightClicksAndRightDragsCrossAndCtrlZStepsBackThroughLinesAndCrosses) {
    Side* a = TileSide(1, 1, zoGlobal::Up);
    Side* b = TileSide(3, 3, zoGlobal::Left);
    std::vector<Side*> run = {TileSide(0, 4, zoGlobal::Down), TileSide(1, 4, zoGlobal::Down),
                              TileSide(2, 4, zoGlobal::Down)};

    Click(a->GetPosition(), 0);
    EXPECT_EQ(State(a), 'L');
    Click(a->GetPosition(), 1);
    EXPECT_EQ(State(a), 'X') << "right-click on a line crosses it";
    Click(a->GetPosition(), 0);
    EXPECT_EQ(State(a), 'L') << "drawing over a cross";
    Click(b->GetPosition(), 1);
    EXPECT_EQ(State(b), 'X');
    Click(b->GetPosition(), 1);
    EXPECT_EQ(State(b), '-');
    MouseDrag({LatticePoint(0, 5), LatticePoint(3, 5)}, 1);
    for (Side* side : run) {
        EXPECT_EQ(State(side), 'X');
    }

    // Newest first: the run's crosses one by one, b's uncross and cross, then a's history.
    struct Step {
        Side* side;
        char after;
    };
    const Step undos[] = {{run[2], '-'}, {run[1], '-'}, {run[0], '-'}, {b, 'X'},
                          {b, '-'},      {a, 'X'},      {a, 'L'},      {a, '-'}};
    for (const Step& undo : undos) {
        CtrlKey(KeyCode::Z);
        EXPECT_EQ(State(undo.side), undo.after);
    }
    CtrlKey(KeyCode::Y);
    EXPECT_EQ(State(a), 'L');
    CtrlKey(KeyCode::Y);
    EXPECT_EQ(State(a), 'X');
}

TEST_F(CrossMarksTest, LongPressOnATouchScreenCrossesAndItsReleaseDrawsNothing) {
    engine::Input::SetHandheld(true);
    Side* a = TileSide(1, 1, zoGlobal::Up);
    Side* b = TileSide(2, 2, zoGlobal::Right);

    TouchDown(1, a->GetPosition());
    StepSeconds(0.3f);
    EXPECT_EQ(State(a), '-') << "not yet a long press";
    StepSeconds(0.15f);
    EXPECT_EQ(State(a), 'X');
    TouchUp(1, a->GetPosition()); // within the tap time, but no tap
    StepSeconds(0.3f);
    EXPECT_EQ(State(a), 'X');

    // A quick tap still draws; a long press on the line crosses it, on the cross takes it away.
    TouchDown(2, b->GetPosition());
    TouchUp(2, b->GetPosition());
    EXPECT_EQ(State(b), 'L');
    for (Side* side : {b, a}) {
        TouchDown(3, side->GetPosition());
        StepSeconds(0.5f);
        TouchUp(3, side->GetPosition());
    }
    EXPECT_EQ(State(b), 'X');
    EXPECT_EQ(State(a), '-');

    // A finger that wanders is no long press.
    Side* c = TileSide(3, 1, zoGlobal::Up);
    TouchDown(4, c->GetPosition());
    TouchMove(4, c->GetPosition(), {0, 40});
    StepSeconds(0.8f);
    TouchUp(4, c->GetPosition());
    EXPECT_EQ(State(c), '-');

    CtrlKey(KeyCode::Z);
    EXPECT_EQ(State(a), 'X') << "long presses are undone like clicks";
}

TEST_F(CrossMarksTest, CrossesComeBackWithTheSavedLevelAndGoWithAReset) {
    Side* a = TileSide(0, 0, zoGlobal::Up);
    Side* b = TileSide(4, 2, zoGlobal::Right);
    Click(a->GetPosition(), 0);
    Click(a->GetPosition(), 1);
    Click(b->GetPosition(), 1);
    game->gameplay->PerformSave();

    ASSERT_TRUE(game->PlayLevel("dev", 0));
    // Out with the old board, in with the new one.
    StepSeconds(1.1f);
    a = TileSide(0, 0, zoGlobal::Up);
    b = TileSide(4, 2, zoGlobal::Right);
    EXPECT_EQ(State(a), 'X');
    EXPECT_EQ(State(b), 'X');

    game->gameplay->ResetLevel();
    Step();
    EXPECT_EQ(State(a), '-');
    EXPECT_EQ(State(b), '-');
}
