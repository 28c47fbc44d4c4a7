// The gameplay controller with a model-only board: starting levels, the solve check and its timing,
// the timed and paused saves, the next and replayed puzzles, forwarding and the video sequence.
#include "support/GameFlowTestScene.h"

#include "engine/base/Log.h"
#include "framework/zoPrefs.h"
#include "framework/zoSaveGameSystemJSON.h"

namespace gameflowtest {
namespace {

class GameplayManagerTest : public GameFlowTest {
  protected:
    // Takes the player's path: the messenger records the choice in NextPuzzle and shows the
    // gameplay menu, then the controller builds the board from that record. The three frames,
    // 0.375 s, matter because a menu change asked for earlier would be dropped. A failed ASSERT
    // here leaves only this helper, so the calling test still runs on.
    void StartWorldLevel(const std::string& world, int index) {
        messenger->OnLevelSelected(world, index);
        ASSERT_TRUE(gameplay->InitGameLevel(state->NextPuzzle));
        StepFrames(3, kExactFrame); // past the menu change block
    }
    // Asks about whichever puzzle is current at the call, so after another level has started it
    // looks for that level's save.
    bool SaveExists() const { return zoSaveGameSystemJSON::DoesSaveGameExist(gameplay->GetLevelFilename()); }
};

TEST_F(GameplayManagerTest, StartingAWorldLevelBuildsItsBoardAndTellsTheTutorial) {
    StartWorldLevel("normal_3_1", 4);
    // Level indexes count from 0 and file names from 1: index 4 opens file 5, while the tutorial
    // below is told 4.
    EXPECT_EQ(gameplay->GetLevelFilename(), "Data/Levels/normal_3_1/5");
    EXPECT_EQ(gameplay->GetGameGrid(), builder.GetBoard());
    EXPECT_EQ(gameplay->GetCurrentLevelType(), GameplayManager::NORMAL_LEVEL);
    ASSERT_FALSE(tutorial->StartedLevels.empty());
    EXPECT_EQ(tutorial->StartedLevels.back(), (UI_TutorialManager::StartedLevel{"normal_3_1", 4}));
    // A fresh board already counts as altered, which is why the first timed save writes without
    // any drawing.
    EXPECT_TRUE(gameplay->HasAlteredForSave());
}

TEST_F(GameplayManagerTest, AMissingLevelKeepsThePreviousBoardAndItsName) {
    StartWorldLevel("normal_3_1", 0);
    GameGrid* board = gameplay->GetGameGrid();
    Toggle(board->GetSides()[0].get());
    engine::LogCapture log;
    EXPECT_FALSE(gameplay->InitLevel("normal_4_1", 3));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to init level : normal_4_1 - 3"));
    // The same pointer shows that the old board was kept, not built again. Its name must stay too,
    // or the next save would store this board's sides under the missing level's name.
    EXPECT_EQ(gameplay->GetGameGrid(), board);
    EXPECT_EQ(gameplay->GetLevelFilename(), "Data/Levels/normal_3_1/1");
    // The save that follows belongs to the board on screen.
    _scene->SendApplicationPause(true);
    EXPECT_TRUE(zoSaveGameSystemJSON::DoesSaveGameExist("Data/Levels/normal_3_1/1"));
    EXPECT_FALSE(zoSaveGameSystemJSON::DoesSaveGameExist("Data/Levels/normal_4_1/4"));
}

TEST_F(GameplayManagerTest, EachNewBoardStartsWithAnEmptyHistory) {
    StartWorldLevel("normal_3_1", 0);
    Toggle(gameplay->GetGameGrid()->GetSides()[0].get());
    // Without this check the empty history expected after the next start would prove nothing.
    ASSERT_TRUE(history->CanUndo());
    // Replaced boards are freed: none of their commands may survive into the next puzzle.
    StartWorldLevel("normal_3_1", 1);
    EXPECT_FALSE(history->CanUndo());
    // Undo on an empty history must change nothing: on the new board just the permanent sides are
    // drawn.
    gameplay->Undo();
    for (const auto& s : gameplay->GetGameGrid()->GetSides()) {
        EXPECT_EQ(s->IsFilled, s->IsPermanentlyFilled);
    }
    // A start that fails keeps the board on screen, and with it its history.
    Toggle(gameplay->GetGameGrid()->GetSides()[2].get());
    EXPECT_FALSE(gameplay->InitLevel("normal_4_1", 0));
    EXPECT_TRUE(history->CanUndo());
}

TEST_F(GameplayManagerTest, TheSolveEndsOnlyAfterHalfASecondSolved) {
    StartWorldLevel("normal_3_1", 0);
    Toggle(gameplay->GetGameGrid()->GetSides()[0].get());
    // A save has to exist before the solve, so that its removal by the ending can be seen.
    gameplay->PerformSave();
    ASSERT_TRUE(SaveExists());
    // Drops the requests made so far; the completion sound found below then belongs to this
    // ending.
    zoSoundManager::ClearRecordedRequests();

    DrawSolution();
    // Three frames are 0.375 s, short of the half second.
    StepFrames(3, kExactFrame);
    EXPECT_FALSE(gameplay->HasBeenSolved());
    // Removing a side within the half second restarts the wait.
    Side* side = SomeDrawnSolutionSide();
    Toggle(side);
    // One frame with the side missing is enough for the controller to notice. If it kept the
    // earlier 0.375 s, the puzzle would end within the four frames that follow.
    StepFrames(1, kExactFrame);
    Toggle(side);
    StepFrames(4, kExactFrame); // solved for exactly 0.5 s: not yet
    EXPECT_FALSE(gameplay->HasBeenSolved());
    // The fifth frame brings the solved time to 0.625 s. The limit has to be passed, not just
    // reached.
    StepFrames(1, kExactFrame);
    ASSERT_TRUE(gameplay->HasBeenSolved());

    EXPECT_EQ(builder.NumEndingAnimations, 1);
    EXPECT_EQ(loop.resets, 1);
    EXPECT_FALSE(SaveExists());
    const auto& sounds = zoSoundManager::RecordedRequests();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), zoSoundManager::Request{SND_LEVEL_COMPLETE, 0}),
              sounds.end());
    EXPECT_EQ(tutorial->NumEndingOrLeavingCalls, 1);
    ASSERT_EQ(menus->ActivePopupTypes.size(), 1u);
    EXPECT_EQ(menus->ActivePopupTypes.back(), zoPopupType::PUZZLE_COMPLETE_POPUP);

    // Solved is final: no second ending.
    Step(1.0f);
    EXPECT_EQ(builder.NumEndingAnimations, 1);
}

TEST_F(GameplayManagerTest, ABoardSolvedDuringADragEndsHalfASecondAfterTheDrag) {
    StartWorldLevel("normal_3_1", 1);
    // Sixteen frames, 2 s, go by on a solved board with the drag active. None of that time may
    // count, so the full wait of more than 0.5 s starts when the drag ends.
    drags.active = true;
    DrawSolution();
    StepFrames(16, kExactFrame);
    EXPECT_FALSE(gameplay->HasBeenSolved());
    drags.active = false;
    StepFrames(4, kExactFrame);
    EXPECT_FALSE(gameplay->HasBeenSolved());
    StepFrames(1, kExactFrame);
    EXPECT_TRUE(gameplay->HasBeenSolved());
}

TEST_F(GameplayManagerTest, TimedSavesWriteOnlyAfterAChange) {
    StartWorldLevel("normal_3_1", 2);
    // The first timed save after a start always writes. The menu block already ran 0.35 s of it.
    StepFrames(70, kExactFrame);
    EXPECT_FALSE(SaveExists());
    // The 3 frames of the start and the 70 above make 9.125 s. These 8 bring the total to 81
    // frames, 10.125 s, just past the ten-second save point.
    StepFrames(8, kExactFrame);
    EXPECT_TRUE(SaveExists());
    // Ten more seconds without change: nothing written.
    const auto savePath = zoSaveGameSystemJSON::GetSavePath(gameplay->GetLevelFilename());
    // With the file gone, a later write shows as the file coming back.
    std::filesystem::remove(savePath);
    StepFrames(81, kExactFrame);
    EXPECT_FALSE(SaveExists());
    // A change is written at the next save point, with the drawn side.
    Toggle(gameplay->GetGameGrid()->GetSides()[3].get());
    // Eighty frames are exactly 10 s, one whole save interval, so a save point falls within them
    // wherever the timer stood.
    StepFrames(80, kExactFrame);
    ASSERT_TRUE(SaveExists());
    EXPECT_NE(testsupport::ReadFile(savePath).find("\"FilledSideIndexes\":[3"), std::string::npos);
}

TEST_F(GameplayManagerTest, SavesOnlyWhileTheGameplayMenuIsCurrent) {
    StartWorldLevel("normal_3_1", 2);
    // Pausing saves in the other tests; here the same pause comes after the player has left the
    // gameplay menu.
    menus->ShowMenu(zoMenuType::LEVEL_SELECT);
    _scene->SendApplicationPause(true);
    EXPECT_FALSE(SaveExists());
    // The flag that the start raised is down again although no file was written.
    EXPECT_FALSE(gameplay->HasAlteredForSave());
}

TEST_F(GameplayManagerTest, PausingAfterTheSolveWritesNoSave) {
    StartWorldLevel("normal_3_1", 0);
    // The solve removes the save. A save written by the pause afterwards would bring the finished
    // puzzle back as one in progress.
    SolveCurrentPuzzle();
    Toggle(gameplay->GetGameGrid()->GetSides()[0].get()); // the popup is open; still a change
    _scene->SendApplicationPause(true);
    EXPECT_FALSE(SaveExists());
}

TEST_F(GameplayManagerTest, LeavingAndRestartingRestoresDrawnAndHintedSides) {
    StartWorldLevel("normal_3_1", 3);
    Toggle(gameplay->GetGameGrid()->GetSides()[2].get());
    ASSERT_TRUE(gameplay->ShowHint());
    const std::vector<int> drawn = DrawnSides();
    std::vector<int> hinted;
    // Sides are remembered by index, since the board built after the restart has new side objects
    // and pointers into the old one would be of no use.
    for (size_t i = 0; i < gameplay->GetGameGrid()->GetSides().size(); ++i) {
        if (gameplay->GetGameGrid()->GetSides()[i]->IsHinted) {
            hinted.push_back(static_cast<int>(i));
        }
    }
    _scene->SendApplicationPause(true);
    // The new scene starts with nothing in memory from the old one, so the drawn and hinted sides
    // can come back only through the save written by the pause.
    BuildScene();
    StartWorldLevel("normal_3_1", 3);
    EXPECT_EQ(DrawnSides(), drawn);
    std::vector<int> hintedAfter;
    for (size_t i = 0; i < gameplay->GetGameGrid()->GetSides().size(); ++i) {
        if (gameplay->GetGameGrid()->GetSides()[i]->IsHinted) {
            hintedAfter.push_back(static_cast<int>(i));
        }
    }
    EXPECT_EQ(hintedAfter, hinted);
}

TEST_F(GameplayManagerTest, ExplainedHintsPointAtAWrongLineFirstAndOffHintAsBefore) {
    StartWorldLevel("normal_3_1", 3);
    GameGrid* board = gameplay->GetGameGrid();
    // Collects the marked sides as ascending indexes, read afresh from the board at each call, so
    // the same lambda serves before and after each hint.
    const auto hintedSides = [&] {
        std::vector<int> hinted;
        for (size_t i = 0; i < board->GetSides().size(); ++i) {
            if (board->GetSides()[i]->IsHinted)
                hinted.push_back(static_cast<int>(i));
        }
        return hinted;
    };
    Side* wrong = nullptr;
    // Takes the first side that is not part of the solution; drawing it makes a wrong line.
    for (const auto& side : board->GetSides()) {
        if (!side->ShouldBeFilled && wrong == nullptr)
            wrong = side.get();
    }
    ASSERT_NE(wrong, nullptr);
    Toggle(wrong);
    ASSERT_TRUE(gameplay->ShowHint()); // spent on pointing at the wrong line
    EXPECT_TRUE(hintedSides().empty());
    EXPECT_TRUE(gameplay->HasAlteredForSave());
    // Takes the wrong line away again. While it stood, a hint would point at it and mark no side.
    Toggle(wrong);
    ASSERT_TRUE(gameplay->ShowHint());
    const std::vector<int> explained = hintedSides();
    ASSERT_EQ(explained.size(), 1u);
    EXPECT_TRUE(board->GetSides()[explained[0]]->ShouldBeFilled);
    // Off, the hint marks a side as it always has: one more solution side.
    zoPrefs::SetBool(zoPrefs::EXPLAIN_HINTS, false);
    ASSERT_TRUE(gameplay->ShowHint());
    // Switched back at once, because the preference is reached through static calls and does not
    // belong to this scene.
    zoPrefs::SetBool(zoPrefs::EXPLAIN_HINTS, true);
    const std::vector<int> plain = hintedSides();
    // The side marked by the explained hint stays marked, and the plain hint adds a second one.
    ASSERT_EQ(plain.size(), 2u);
    for (int side : plain)
        EXPECT_TRUE(board->GetSides()[side]->ShouldBeFilled);
}

TEST_F(GameplayManagerTest, NextPuzzleRules) {
    // Index 8 still has a level after it and index 9 has none, so these two rows sit on either
    // side of the world's end.
    const struct {
        int index;
        bool canGoOn;
    } rows[] = {{8, true}, {9, false}, {0, true}};
    for (const auto& row : rows) {
        StartWorldLevel("normal_3_1", row.index);
        EXPECT_EQ(gameplay->CanGoToNextPuzzle(), row.canGoOn) << row.index;
    }
    // A daily puzzle has no next one, even though index 0 of a world would have.
    gameplay->InitDailyPuzzle(0);
    EXPECT_FALSE(gameplay->CanGoToNextPuzzle());

    StartWorldLevel("normal_3_1", 4);
    gameplay->OnNextPuzzle();
    EXPECT_EQ(gameplay->GetCurrentLevelIndex(), 5);
    // Replaying keeps the index that the step to the next puzzle reached: 4 becomes 5 and stays 5.
    gameplay->OnReplayPuzzle();
    EXPECT_EQ(gameplay->GetCurrentLevelIndex(), 5);

    // Index 1 is the last level of this world. Going on from it is reported as an error and leaves
    // the index alone.
    StartWorldLevel("full_5_1", 1);
    engine::LogCapture log;
    gameplay->OnNextPuzzle();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "FAILED TO GO TO NEXT LEVEL - send to analytics, should never happen"));
    EXPECT_EQ(gameplay->GetCurrentLevelIndex(), 1);
}

TEST_F(GameplayManagerTest, TheMessengerLeadsOnFromTheCompletePopup) {
    // The first row has a next level and goes on to index 4. The second stands at the end of its
    // world, so it leads to the world selection and the recorded index stays 1.
    const struct {
        std::string world;
        int index;
        zoMenuType expectedMenu;
        int expectedNextIndex;
    } rows[] = {{"normal_3_1", 3, zoMenuType::GAMEPLAY_MENU, 4},
                {"full_5_1", 1, zoMenuType::WORLD_SELECT, 1}};
    for (const auto& row : rows) {
        StartWorldLevel(row.world, row.index);
        // Shown directly instead of through a solve, since just the way out of the popup is
        // tested.
        menus->ShowPopup(zoPopupType::PUZZLE_COMPLETE_POPUP);
        messenger->OnNextPuzzle();
        EXPECT_FALSE(menus->HasActivePopups());
        EXPECT_EQ(menus->CurrentMenu, row.expectedMenu) << row.world;
        EXPECT_EQ(state->NextPuzzle.Index, row.expectedNextIndex) << row.world;
        // Lets the menu change block run out. Otherwise the next row's start, or the daily case
        // after the loop, would have its menu change refused.
        StepFrames(3, kExactFrame);
    }
    gameplay->InitDailyPuzzle(1);
    menus->ShowPopup(zoPopupType::PUZZLE_COMPLETE_POPUP);
    messenger->OnNextPuzzle();
    EXPECT_EQ(menus->CurrentMenu, zoMenuType::DAILY_PUZZLES_MENU);
}

TEST_F(GameplayManagerTest, MenuChangesWithinTheBlockAreDropped) {
    // Started without the helper on purpose: no frames pass, so the block is still running at the
    // next request.
    messenger->OnLevelSelected("normal_3_1", 0);
    messenger->OnPlayDailyPuzzle(2); // recorded, but the menu change is refused
    EXPECT_EQ(menus->ShownMenus, (std::vector<zoMenuType>{zoMenuType::GAMEPLAY_MENU}));
    EXPECT_TRUE(state->NextPuzzle.IsDaily);
    StepFrames(3, kExactFrame);
    messenger->OnReplayPuzzle();
    // After 0.375 s the replay's menu change is accepted, so the refused one is the only one
    // missing from the list.
    EXPECT_EQ(menus->ShownMenus.size(), 2u);

    zoPrefs::SetInt(zoPrefs::NUM_RANDOM_LEVELS_SOLVED, 6);
    messenger->OnPlayRandomLevel();
    EXPECT_EQ(state->NextPuzzle.WorldName, "random");
    EXPECT_EQ(state->NextPuzzle.Index, 6) << "counted from 0: its heading says 7";
    EXPECT_TRUE(state->NextPuzzle.IsRandom);
    // The daily request above had set this flag; a random request must not leave both kinds set.
    EXPECT_FALSE(state->NextPuzzle.IsDaily);
}

TEST_F(GameplayManagerTest, ButtonsAndCameraAreForwarded) {
    StartWorldLevel("normal_3_1", 0);
    GameGrid* grid = gameplay->GetGameGrid();
    Toggle(grid->GetSides()[0].get());
    Toggle(grid->GetSides()[1].get());
    // Takes back only the later of the two toggles; side 0 stays drawn.
    gameplay->Undo();
    EXPECT_FALSE(grid->GetSides()[1]->IsFilled);
    gameplay->Redo();
    EXPECT_TRUE(grid->GetSides()[1]->IsFilled);
    gameplay->ResetLevel();
    for (const auto& s : grid->GetSides()) {
        EXPECT_EQ(s->IsFilled, s->IsPermanentlyFilled);
    }
    // The reset is one step of the history: undo brings the drawing back, redo clears it again.
    gameplay->Undo();
    EXPECT_TRUE(grid->GetSides()[0]->IsFilled);
    EXPECT_TRUE(grid->GetSides()[1]->IsFilled);
    gameplay->Redo();
    EXPECT_FALSE(grid->GetSides()[0]->IsFilled);
    // Between them the two calls must reach the camera as one forced size, the board's 4 by 4, and
    // one ordinary set-up in gameplay mode.
    gameplay->RefreshCameraSize(true);
    gameplay->RefreshCameraSize(false);
    ASSERT_EQ(camera.forced.size(), 1u);
    EXPECT_EQ(camera.forced[0], std::make_pair(4, 4));
    ASSERT_EQ(camera.inits.size(), 1u);
    EXPECT_TRUE(camera.inits[0].gameplayMode);
}

TEST_F(GameplayManagerTest, CompletedPuzzleDataDescribesTheBoard) {
    StartWorldLevel("normal_3_1", 6);
    CompletedPuzzleData d;
    gameplay->GetCompletedPuzzleData(d);
    EXPECT_EQ(d.WorldName, "normal_3_1");
    EXPECT_EQ(d.LevelIndex, 6);
    // The grid size is the number of cells: 4 times 4.
    EXPECT_EQ(d.GridSize, 16);
    EXPECT_EQ(d.NumberOfVisibleTiles, gameplay->GetGameGrid()->GetNumVisibleTiles());
    EXPECT_EQ(d.VisibleTileValues, gameplay->GetGameGrid()->GetValueOfVisibleTiles());
    EXPECT_FALSE(d.IsDaily || d.IsRandom);
}

TEST_F(GameplayManagerTest, TheVideoSequencePlaysTheVideoLevelsInOrder) {
    // The video worlds need their second level.
    WriteLevel("normal_4_2", 2, GeneratedLevel(500, 5, 5));
    // Set before Start, which has to find it to begin the sequence.
    gameplay->IsAutoSolvingForVideo = true;
    // Does what the gameplay menu does when it appears: it builds the recorded puzzle. Without it
    // the sequence would show the menu but have no new board to solve.
    menus->OnMenuShown = [this](zoMenuType menu) {
        if (menu == zoMenuType::GAMEPLAY_MENU) {
            gameplay->InitGameLevel(state->NextPuzzle);
        }
    };
    gameplay->Start(); // as when the controller starts in video mode
    EXPECT_EQ(camera.noUI, 1);
    // The two steps bracket the first start: nothing at 0.85 s, a palette and a level by 0.95 s.
    Step(0.85f);
    EXPECT_TRUE(palette.calls.empty());
    Step(0.1f);
    ASSERT_EQ(palette.calls.size(), 1u);
    EXPECT_EQ(palette.calls[0], std::make_pair(2, 1.0f)); // normal_3_1 is the second world
    EXPECT_EQ(gameplay->GetLevelFilename(), "Data/Levels/normal_3_1/2");
    // 2 s, then 4 s more for the first level, then the automatic solve.
    Step(5.9f);
    EXPECT_TRUE(loop.autoSolveTimes.empty());
    // The steps make 6.1 s since the level was seen to start, past the 2 s and 4 s waits together.
    Step(0.2f);
    ASSERT_EQ(loop.autoSolveTimes.size(), 1u);
    EXPECT_FLOAT_EQ(loop.autoSolveTimes[0], 4.0f);

    // The trail's solve ends the puzzle; the sequence goes on with the next video world.
    DrawSolution();
    // More than the half second that a board must stay solved. The loop here only records the
    // request to solve, so the test had to draw the solution itself.
    Step(0.6f);
    ASSERT_TRUE(gameplay->HasBeenSolved());
    EXPECT_TRUE(menus->ActivePopupTypes.empty()); // no popup in video mode
    Step(1.0f);
    EXPECT_EQ(gameplay->GetLevelFilename(), "Data/Levels/normal_4_2/2");
    // The second level has just the 2 s wait, without the first one's extra 4 s.
    Step(2.1f);
    ASSERT_EQ(loop.autoSolveTimes.size(), 2u);
    // Size 5 is the 5 by 5 level written at the top of the test, so the solve ran on the new board
    // and not on the 4 by 4 one before it.
    EXPECT_EQ(loop.autoSolvedSizes.back(), 5);
}

} // namespace
} // namespace gameflowtest
