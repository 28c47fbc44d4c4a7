// Crosses: the cross command and its undo, drawing over a cross, one history for lines and crosses,
// and crosses left out of the solve check and taken away by hints.
#include "support/BoardChangeRecorder.h"
#include "support/LevelBuilders.h"

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "puzzle/commands/Cmd_CrossLine.h"
#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/GameStateListener.h"

#include <gtest/gtest.h>

using namespace zoGlobal;
using namespace testsupport;

namespace {

// Drives cross and line commands through one GridCommandController on a 3 x 3 board and compares
// the sides, written as letters, after the steps. Draw and Cross feed the same history, so undo
// and redo walk through both kinds in order. The fixture also counts listener calls and records
// board changes. The solve and hint tests build levels of their own and set flags on the sides
// directly where no command is being tested.
struct RecordingListener : IGameStateListener {
    int calls = 0;
    void GameStateWasAltered() override { ++calls; }
};

// Drawn and crossed, as one letter per side: '-' neither, 'L' drawn, 'X' crossed.
char StateOf(const Side& side) {
    // A side both drawn and crossed gives '?', a letter no test expects, so that state fails the
    // comparison and shows up in its message.
    return side.IsFilled ? (side.IsCrossed ? '?' : 'L') : (side.IsCrossed ? 'X' : '-');
}

class Crosses : public ::testing::Test {
  protected:
    void SetUp() override {
        history = scene.CreateObject("History")->AddComponent<GridCommandController>();
        grid = MakeBoard(GameGridData(3, 3));
        IGameStateListener::Register(&listener);
    }
    void TearDown() override { IGameStateListener::Unregister(&listener); }

    Side* At(int index) const { return grid->GetSides()[index].get(); }
    void Draw(int index) { history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(At(index))); }
    void Cross(int index) { history->ExecuteNewCommand(std::make_unique<Cmd_CrossLine>(At(index))); }
    // The first four sides, as StateOf letters.
    std::string States() const {
        std::string out;
        for (int i = 0; i < 4; ++i) {
            out += StateOf(*At(i));
        }
        return out;
    }

    engine::Scene scene;
    GridCommandController* history = nullptr;
    std::unique_ptr<GameGrid> grid;
    RecordingListener listener;
    BoardChangeRecorder board;
};

} // namespace

TEST_F(Crosses, CrossingTogglesTheCrossTakesALineAwayAndUndoRestoresTheSide) {
    struct Row {
        const char* name;
        char before, after;
        bool executePlaces; // the cross (or, undone, the line) came rather than went
        bool lineChanged;   // a line came or went, so its corners animate
    };
    // When a line is involved, the reported change follows the line and not the cross. Crossing a
    // drawn side therefore reports false, as the line went, although a cross appeared; its undo
    // reports true, as the line came back.
    const Row rows[] = {
        {"empty side", '-', 'X', true, false},
        {"drawn side", 'L', 'X', false, true},
        {"crossed side", 'X', '-', false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Side* side = At(5);
        side->IsFilled = row.before == 'L';
        side->IsCrossed = row.before == 'X';
        listener.calls = 0;
        // The previous row's Redo left a change that was not taken. Without this call it would
        // show up in front of the one expected from Cross.
        board.Take();

        Cross(5);
        EXPECT_EQ(StateOf(*side), row.after);
        using Kind = BoardChange::Kind;
        EXPECT_EQ(board.Take(),
                  (std::vector<BoardChange>{{Kind::Side, side, row.executePlaces, row.lineChanged}}));
        history->Undo();
        EXPECT_EQ(StateOf(*side), row.before);
        EXPECT_EQ(board.Take(),
                  (std::vector<BoardChange>{{Kind::Side, side, !row.executePlaces, row.lineChanged}}));
        history->Redo();
        EXPECT_EQ(StateOf(*side), row.after);
        EXPECT_EQ(listener.calls, 3) << "every change makes the in-level save due";
        // The next row sets the same side by hand, so commands that remember this row's states
        // must not stay in the history.
        history->ClearAllCommands();
    }
}

// Neither the refused cross nor the Undo after it may touch the side. The recorder is read only at
// the end, so the test also relies on flags set by hand reporting no change.
TEST_F(Crosses, PermanentSidesTakeNoCross) {
    Side* side = At(2);
    side->IsPermanentlyFilled = true;
    side->IsFilled = true;
    Cross(2);
    EXPECT_EQ(StateOf(*side), 'L');
    history->Undo();
    EXPECT_EQ(StateOf(*side), 'L');
    EXPECT_TRUE(board.Take().empty());
}

// Toggling a line off is not the same as undoing it. The second Draw leaves '-', not the cross
// that was there before the first one; the cross returns only when both draws are undone, because
// each command restores the state it found.
TEST_F(Crosses, DrawingACrossedSideTakesTheCrossAwayAndUndoPutsItBack) {
    Cross(1);
    Draw(1);
    EXPECT_EQ(StateOf(*At(1)), 'L');
    history->Undo();
    EXPECT_EQ(StateOf(*At(1)), 'X');
    history->Redo();
    EXPECT_EQ(StateOf(*At(1)), 'L');
    // Erasing a line that was drawn over nothing leaves nothing.
    Draw(1);
    EXPECT_EQ(StateOf(*At(1)), '-');
    history->Undo();
    EXPECT_EQ(StateOf(*At(1)), 'L');
    history->Undo();
    EXPECT_EQ(StateOf(*At(1)), 'X') << "back through the drawing, to the cross";
    history->Undo();
    EXPECT_EQ(StateOf(*At(1)), '-');
}

TEST_F(Crosses, UndoAndRedoStepThroughLinesAndCrossesInOrder) {
    std::vector<std::string> states{States()};
    Draw(0);
    states.push_back(States());
    Cross(1);
    states.push_back(States());
    Cross(0); // takes the line away
    states.push_back(States());
    Draw(1); // takes the cross away
    states.push_back(States());
    Cross(2);
    states.push_back(States());
    EXPECT_EQ(states, (std::vector<std::string>{"----", "L---", "LX--", "XX--", "XL--", "XLX-"}));

    // Six states mean five commands, but only four are undone, from index 4 down to 1, because the
    // redo stack keeps four. State 1 is then the start for the redos.
    for (int i = static_cast<int>(states.size()) - 2; i >= 1; --i) {
        history->Undo();
        EXPECT_EQ(States(), states[static_cast<size_t>(i)]) << "undo back to step " << i;
    }
    // Four redos are kept: back to step 5.
    for (size_t i = 2; history->CanRedo(); ++i) {
        history->Redo();
        EXPECT_EQ(States(), states[i]) << "redo to step " << i;
    }
    EXPECT_EQ(States(), states.back());
}

TEST_F(Crosses, SolveCheckIgnoresCrosses) {
    auto level = MakeBoard([] {
        GameGridData data = MakeLevel({"3..", "3..", "..."});
        SetSolutionFromRegion(data, {"#..", "#..", "..."});
        return data;
    }());
    DrawSolution(*level);
    for (const auto& side : level->GetSides()) {
        side->IsCrossed = !side->IsFilled;
    }
    // IsSolved(false) can answer from its cache, so the board is told about flags that were
    // changed behind its back before it is asked.
    level->GameStateWasAltered();
    EXPECT_TRUE(level->IsSolved(false)) << "crosses on every empty side";

    Side* solutionSide = level->GetTiles()[0]->Sides[Up];
    history->ExecuteNewCommand(std::make_unique<Cmd_CrossLine>(solutionSide));
    level->GameStateWasAltered();
    EXPECT_FALSE(level->IsSolved(false)) << "crossing a line of the loop takes it away";
}

// Two equal boards get the same hints, and crosses are the only difference between them. The tile
// showing 3 has Up, Left and Down in the solution, its Right side lying inside the loop, so three
// hints can reveal its solution sides and leave the cross on Right alone.
TEST(CrossHint, RevealedSideLosesItsCrossAndTheChoiceIsUnchanged) {
    auto makeBoard = [] {
        GameGridData data = MakeLevel({"3..", "...", "..."});
        SetSolutionFromRegion(data, {"##.", "...", "..."});
        return MakeBoard(data);
    };
    auto plain = makeBoard();
    auto crossed = makeBoard();
    Tile& three = *crossed->GetTiles()[0];
    three.Sides[Up]->IsCrossed = true;    // in the solution: the hint reveals it
    three.Sides[Right]->IsCrossed = true; // not in the solution
    for (int hint = 0; hint < 3; ++hint) {
        // ShowHint shuffles with the shared random generator, so the seed is set again before each
        // board's turn. Otherwise the second board would continue the first one's sequence and
        // could choose other sides.
        engine::Random::InitState(7 + hint);
        ASSERT_TRUE(plain->ShowHint());
        engine::Random::InitState(7 + hint);
        ASSERT_TRUE(crossed->ShowHint());
    }
    for (size_t i = 0; i < plain->GetSides().size(); ++i) {
        EXPECT_EQ(crossed->GetSides()[i]->IsHinted, plain->GetSides()[i]->IsHinted) << "side " << i;
        const Side& side = *crossed->GetSides()[i];
        EXPECT_FALSE(side.IsHinted && side.IsCrossed) << "side " << i;
    }
    EXPECT_TRUE(three.Sides[Up]->IsHinted);
    EXPECT_FALSE(three.Sides[Up]->IsCrossed);
    EXPECT_TRUE(three.Sides[Right]->IsCrossed) << "a cross the hints did not reach stays";
}
