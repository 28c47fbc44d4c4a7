// Line commands and the undo history: toggling, the changes they report for the board's views, the
// controller hook, and the bounded stacks' arithmetic.
#include "support/BoardChangeRecorder.h"
#include "support/LevelBuilders.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/GameStateListener.h"

#include <gtest/gtest.h>

using namespace zoGlobal;
using namespace testsupport;

namespace {

// Runs line toggles through a GridCommandController on a 5 x 5 board, then looks at the sides, the
// board changes recorded and the number of listener calls. SetUp wires these together, and the
// fixture's tests act through Toggle, Undo and Redo. The odd counts come from the bounded stacks,
// which hold one entry fewer than their slots: 20 slots keep 19 commands. The last test works such
// a stack directly.
struct RecordingListener : IGameStateListener {
    int calls = 0;
    void GameStateWasAltered() override { ++calls; }
};

class Commands : public ::testing::Test {
  protected:
    void SetUp() override {
        history = scene.CreateObject("History")->AddComponent<GridCommandController>();
        grid = MakeBoard(GameGridData(5, 5));
        IGameStateListener::Register(&listener);
    }
    // The listener is a member of the fixture, which ends with each test, so its registration must
    // not outlive it.
    void TearDown() override { IGameStateListener::Unregister(&listener); }

    void Toggle(int sideIndex) {
        history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(grid->GetSides()[sideIndex].get()));
    }
    bool Drawn(int sideIndex) const { return grid->GetSides()[sideIndex]->IsFilled; }
    int UndoAll() {
        int undone = 0;
        while (history->CanUndo()) {
            history->Undo();
            ++undone;
        }
        return undone;
    }

    engine::Scene scene;
    GridCommandController* history = nullptr;
    std::unique_ptr<GameGrid> grid;
    RecordingListener listener;
    BoardChangeRecorder board;
};

} // namespace

TEST_F(Commands, ToggleUndoRedoReportEachChangeOfTheLineAndAlterState) {
    Side* side = grid->GetSides()[7].get();
    Toggle(7);
    EXPECT_TRUE(side->IsFilled);
    history->Undo();
    EXPECT_FALSE(side->IsFilled);
    history->Redo();
    EXPECT_TRUE(side->IsFilled);
    using Kind = BoardChange::Kind;
    // The third value tells whether the line came or went; the fourth is true because all three
    // steps change a line.
    EXPECT_EQ(board.Take(), (std::vector<BoardChange>{{Kind::Side, side, true, true},
                                                      {Kind::Side, side, false, true},
                                                      {Kind::Side, side, true, true}}));
    EXPECT_EQ(listener.calls, 3);
}

TEST_F(Commands, WithoutAControllerTheCommandStillToggles) {
    // TearDown unregisters the same listener again, so Unregister has to accept one that is no
    // longer registered.
    IGameStateListener::Unregister(&listener);
    Toggle(3);
    EXPECT_TRUE(Drawn(3));
    EXPECT_EQ(listener.calls, 0);
}

TEST_F(Commands, PastStackKeepsNineteenOfTwentyFiveToggles) {
    for (int i = 0; i < 25; ++i) {
        Toggle(i);
    }
    // Toggles 24 down to 6 are undone, so sides 0 to 5 stay drawn.
    EXPECT_EQ(UndoAll(), 19);
    history->Undo(); // the 20th does nothing
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(Drawn(i), i < 6) << "side " << i << ": the six oldest toggles were forgotten";
    }
}

// The redo stack keeps four commands, so the first ones undone, 9 and 8, are pushed out and 7, 6,
// 5 and 4 remain. Redo takes the latest undone first, which gives 4, 5, 6, 7.
TEST_F(Commands, SixUndosLeaveFourRedosOfTheOlderCommands) {
    for (int i = 0; i < 10; ++i) {
        Toggle(i);
    }
    for (int i = 0; i < 6; ++i) {
        history->Undo(); // undoes 9, 8, 7, 6, 5, 4 in turn
    }
    std::vector<int> redone;
    while (history->CanRedo()) {
        history->Redo();
        for (int i = 0; i < 10; ++i) {
            // Sides 0 to 3 were not undone and are skipped; the search stops a side from being
            // listed again on later redos.
            if (Drawn(i) && std::find(redone.begin(), redone.end(), i) == redone.end() && i >= 4) {
                redone.push_back(i);
            }
        }
    }
    EXPECT_EQ(redone, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_FALSE(Drawn(8));
    EXPECT_FALSE(Drawn(9));
}

TEST_F(Commands, NewCommandAfterUndoDropsRedo) {
    Toggle(1);
    Toggle(2);
    history->Undo();
    ASSERT_TRUE(history->CanRedo());
    Toggle(3);
    EXPECT_FALSE(history->CanRedo());
    history->Redo();
    EXPECT_FALSE(Drawn(2));
}

TEST_F(Commands, EmptyHistoryUndoAndRedoDoNothing) {
    history->Undo();
    history->Redo();
    EXPECT_TRUE(board.Take().empty());
    EXPECT_EQ(listener.calls, 0);
}

TEST_F(Commands, ClearedHistoryKeepsItsSlotsWhenRefilled) {
    Toggle(0);
    history->ClearAllCommands();
    EXPECT_FALSE(history->CanUndo());
    for (int i = 0; i < 30; ++i) {
        Toggle(i);
    }
    EXPECT_EQ(history->GetPastCommands().NumSlots(), 20);
    EXPECT_EQ(history->GetPastCommands().Count(), 19);
}

TEST_F(Commands, LongerHistoryForTheEditor) {
    history->SetHistoryLength(100);
    for (int i = 0; i < 60; ++i) {
        Toggle(i);
    }
    // The board has 60 sides, so this round toggles the first 50 off again. That makes 110
    // commands, of which 100 slots keep 99.
    for (int i = 0; i < 50; ++i) {
        Toggle(i);
    }
    EXPECT_EQ(UndoAll(), 99);

    engine::LogCapture log;
    history->SetHistoryLength(0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid history length: 0"));
    // Had the earlier length of 100 stayed in force, these toggles could be undone; after a length
    // of 0 nothing is kept.
    Toggle(0);
    Toggle(1);
    EXPECT_FALSE(history->CanUndo());
}

TEST(CapacityLimitedStack, PushPopPeekAndWrap) {
    zoCapacityLimitedStack<int*> stack(3);
    int a = 1, b = 2, c = 3;
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_EQ(stack.Peek(), nullptr);
    stack.Push(&a);
    stack.Push(&b);
    stack.Push(&c); // forgets a
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_EQ(stack.Peek(), &c);
    EXPECT_EQ(stack.Pop(), &c);
    EXPECT_EQ(stack.Pop(), &b);
    EXPECT_EQ(stack.Pop(), nullptr);
    // The last two of the seven pushes are &a (i = 5) and &b (i = 6), so &b comes off first.
    for (int i = 0; i < 7; ++i) {
        stack.Push(i % 2 ? &a : &b);
    }
    EXPECT_EQ(stack.Pop(), &b);
    EXPECT_EQ(stack.Pop(), &a);
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(stack.NumSlots(), 3);
}
