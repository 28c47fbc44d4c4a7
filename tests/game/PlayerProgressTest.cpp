// The player's progress: first solves and repeats, world completion, unlocking, percentages, colour
// indices, the catalogue check and the progress file in other serializers' form.
#include "support/GameFlowTestScene.h"

#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "framework/zoFileNotices.h"
#include "framework/zoPrefs.h"
#include "framework/zoSaveGameSystemXML.h"
#include "game/zoCloudSave.h"

#include <climits>

namespace gameflowtest {
namespace {

using PlayerProgressTest = GameFlowTest;

// Records a world-level solve as the popup would, with the given points.
SolveReward RecordWorldSolve(GameDataManager& data, const std::string& world, int index, int points = 10) {
    // The index counts from 0, while the progress stores how many levels are done, so a solve of
    // index i takes the world's count to at least i + 1. The call also saves, so no test here asks
    // for a save after it.
    return data.UpdateUserData_PuzzleComplete(PuzzleId::Level(world, index), points);
}

// The 25 hints are the starting balance that later tests build on. The loop goes through the whole
// test catalogue, so a world added there must start locked too.
TEST_F(PlayerProgressTest, FreshInstallationHas25HintsAndOnlyTheTutorialUnlocked) {
    const UserGameData& user = gameData->GetUserGameData();
    EXPECT_EQ(user.NumHints, 25);
    EXPECT_EQ(user.NumStars, 0);
    EXPECT_EQ(user.NumPoints, 0);
    EXPECT_TRUE(user.IsWorldUnlocked("tutorial"));
    for (const World& w : TestWorlds()) {
        if (w.id != "tutorial") {
            EXPECT_FALSE(user.IsWorldUnlocked(w.id)) << w.id;
        }
    }
    // The tutorial unlock lives in memory until the next save.
    EXPECT_FALSE(zoSaveGameSystemXML::DoesSaveGameExist("user_progress_data"));
}

TEST_F(PlayerProgressTest, FirstSolveEarnsAStarAndARepeatOnlyPoints) {
    // The world needs an entry before the solve. A solve without one still counts, but it logs an
    // error and adds the entry itself.
    gameData->GetUserGameData().UnlockWorld("normal_3_1");
    RecordWorldSolve(*gameData, "normal_3_1", 0, 30);
    // This is a live reference, so the checks after the second solve read the new totals through
    // it. After BuildScene the progress is fetched through gameData again.
    const UserGameData& user = gameData->GetUserGameData();
    EXPECT_EQ(user.GetNumPuzzlesCompletedInWorld("normal_3_1"), 1);
    EXPECT_TRUE(user.IsWorldUnlocked("normal_3_1"));
    EXPECT_EQ(user.NumStars, 1);
    EXPECT_EQ(user.NumPoints, 30);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_PUZZLES_SOLVED), 1);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED), 1);

    // The same index once more: the count stays 1 and no star is added, but points are paid again,
    // 30 + 30 = 60. Of the two counters in the settings only the one for all solves moves.
    RecordWorldSolve(*gameData, "normal_3_1", 0, 30);
    EXPECT_EQ(user.GetNumPuzzlesCompletedInWorld("normal_3_1"), 1);
    EXPECT_EQ(user.NumStars, 1);
    EXPECT_EQ(user.NumPoints, 60);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_PUZZLES_SOLVED), 2);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED), 1);

    // Saved at once, the counters of the settings with the progress: a run that ends here (nothing
    // saved later) keeps them in step.
    engine::SettingsStore::Reload();
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_PUZZLES_SOLVED), 2);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED), 1);
    // Rebuilding the scene makes the progress come from its file, so the two checks below prove
    // what was written and not what was in memory.
    BuildScene();
    EXPECT_EQ(gameData->GetUserGameData().NumPoints, 60);
    EXPECT_EQ(gameData->GetUserGameData().GetNumPuzzlesCompletedInWorld("normal_3_1"), 1);
}

// A world's count is the highest solved index plus one, not a tally of solved levels. That is why
// one solve of the last level completes the world even with a gap before it.
TEST_F(PlayerProgressTest, CompletingAWorldEarnsSixStarsAndCountsTheArea) {
    gameData->UnlockWorld("normal_3_1"); // cost 3 with 0 stars: floored at 0
    for (int i = 0; i < 8; ++i) {
        RecordWorldSolve(*gameData, "normal_3_1", i);
    }
    // Indices 0 to 7 were each a first solve, so this is 8 and the world's count is 8 of 10.
    const int starsBefore = gameData->GetUserGameData().NumStars;
    RecordWorldSolve(*gameData, "normal_3_1", 9); // skipping index 8 still completes the world
    // One star for the first solve and five for the completed world: 8 + 6 = 14.
    EXPECT_EQ(gameData->GetUserGameData().NumStars, starsBefore + 6);
    EXPECT_EQ(gameData->GetUserGameData().GetNumPuzzlesCompletedInWorld("normal_3_1"), 10);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_AREAS_COMPLETED), 1);
    EXPECT_TRUE(zoPrefs::GetBool(zoPrefs::ACHIEVMENT_AREA_COMPETED_WHILE_NOT_LOGGED_IN));

    // Replaying an earlier level after completion neither earns stars nor lowers the count.
    RecordWorldSolve(*gameData, "normal_3_1", 8);
    EXPECT_EQ(gameData->GetUserGameData().NumStars, starsBefore + 6);
    // Index 8 was never solved, yet it counts as a repeat: it would give a count of 9, which is
    // below the 10 already reached.
    EXPECT_EQ(gameData->GetUserGameData().GetNumPuzzlesCompletedInWorld("normal_3_1"), 10);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_AREAS_COMPLETED), 1);
}

// The returned reward must agree with the change in the stored totals. Each row therefore checks
// the reward against the table and then the totals against the reward.
TEST_F(PlayerProgressTest, EachSolveReturnsWhatItEarnedAndTheTotalsGrowByIt) {
    gameData->GetUserGameData().UnlockWorld("normal_3_1");
    struct Row {
        const char* what;
        PuzzleId puzzle;
        int stars, hints;
        bool starEarned, worldCompleted;
    };
    // The rows share one progress and their order matters: a replay row is a replay only because
    // the row before it solved the same puzzle. The jump from index 0 to 9 completes the world,
    // which adds five stars and three hints to the usual single star.
    const Row rows[] = {
        {"first solve", PuzzleId::Level("normal_3_1", 0), 1, 0, true, false},
        {"replay", PuzzleId::Level("normal_3_1", 0), 0, 0, false, false},
        {"first solve of the last level", PuzzleId::Level("normal_3_1", 9), 6, 3, true, true},
        {"replay of the last level", PuzzleId::Level("normal_3_1", 9), 0, 0, false, false},
        {"random", PuzzleId::Random(0), 1, 0, true, false},
        {"daily", PuzzleId::Daily(1), 1, 0, true, false},
    };
    const UserGameData& user = gameData->GetUserGameData();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The totals are copied by value before the solve, because user is a reference and shows
        // the new numbers as soon as the call returns.
        const int stars = user.NumStars;
        const int hints = user.NumHints;
        const int points = user.NumPoints;
        const SolveReward reward = gameData->UpdateUserData_PuzzleComplete(row.puzzle, 17);
        EXPECT_EQ(reward.Points, 17);
        EXPECT_EQ(reward.Stars, row.stars);
        EXPECT_EQ(reward.Hints, row.hints);
        EXPECT_EQ(reward.StarEarned, row.starEarned);
        EXPECT_EQ(reward.WorldCompleted, row.worldCompleted);
        EXPECT_EQ(user.NumStars, stars + reward.Stars);
        EXPECT_EQ(user.NumHints, hints + reward.Hints);
        EXPECT_EQ(user.NumPoints, points + reward.Points);
    }
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_RANDOM_LEVELS_SOLVED), 1) << "numbers the next random puzzle";
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_DAILY_PUZZLES_SOLVED), 1);
}

// A solve in a world that was never unlocked is not lost: the world is added as unlocked and the
// error is logged. Index 2 gives a count of 3, though levels 0 and 1 were not played.
TEST_F(PlayerProgressTest, SolvingAWorldWithoutEntryAddsItWithAnError) {
    engine::LogCapture log;
    RecordWorldSolve(*gameData, "normal_4_1", 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "world added to data on puzzle completion, not world unlocked"));
    EXPECT_TRUE(gameData->GetUserGameData().IsWorldUnlocked("normal_4_1"));
    EXPECT_EQ(gameData->GetUserGameData().GetNumPuzzlesCompletedInWorld("normal_4_1"), 3);
}

TEST_F(PlayerProgressTest, UnlockingSpendsStarsWithAFloorAndOnlyOnce) {
    UserGameData& user = gameData->GetUserGameData();
    struct Row {
        std::string world;
        int starsBefore;
        int starsAfter;
    };
    // The rows run on one progress, so the second row is free only because the first unlocked the
    // same world. In the first row 2 - 3 would be -1 and is held at 0; in the last, 7 - 2 leaves
    // 5.
    const Row rows[] = {
        {"normal_3_1", 2, 0}, // cost 3, floored
        {"normal_3_1", 7, 7}, // already unlocked: free
        {"full_5_1", 7, 5},   // cost 2
    };
    for (const Row& row : rows) {
        // The balance is set directly so that each row starts from a known number, while the
        // unlocked worlds carry over from row to row.
        user.NumStars = row.starsBefore;
        gameData->UnlockWorld(row.world);
        EXPECT_EQ(user.NumStars, row.starsAfter) << row.world;
        EXPECT_TRUE(user.IsWorldUnlocked(row.world));
    }
}

TEST_F(PlayerProgressTest, PercentagesCompletedCountsAndColourIndices) {
    UserGameData& user = gameData->GetUserGameData();
    gameData->UnlockWorld("normal_3_1");
    for (int i = 0; i < 3; ++i) {
        RecordWorldSolve(*gameData, "normal_3_1", i);
    }
    // Three of the world's ten levels are done, which is 30 percent. The value is on a scale of 0
    // to 100, not 0 to 1.
    EXPECT_FLOAT_EQ(gameData->GetPercentageWorldProgress("normal_3_1"), 30.0f);
    EXPECT_FLOAT_EQ(gameData->GetPercentageWorldProgress("full_5_1"), 0.0f);
    // A world without an entry reports -1 levels, which tells it apart from an unlocked world with
    // nothing solved, such as the tutorial at 0. The percentage hides that difference and gives 0
    // for the locked world.
    EXPECT_EQ(user.GetNumPuzzlesCompletedInWorld("full_5_1"), -1);
    EXPECT_EQ(user.GetNumPuzzlesCompletedInWorld("tutorial"), 0);

    engine::LogCapture log;
    // Colour indices start at 1. An unknown world also gets 1, so the number alone can't tell it
    // from the tutorial; only the logged error does.
    const std::pair<std::string, int> colours[] = {
        {"tutorial", 1}, {"normal_3_1", 2}, {"normal_4_1", 3}, {"full_5_1", 4}, {"no_such_world", 1}};
    for (const auto& [world, index] : colours) {
        EXPECT_EQ(gameData->GetWorldColorIndex(world), index) << world;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to find world : no_such_world"));

    // The palette a world is shown in: its colour index, and the first palette without a complaint
    // for a folder outside the catalogue (the development levels).
    log.Clear();
    for (const auto& [world, expected] : {std::pair<std::string, int>{"normal_4_1", 3}, {"dev", 0}}) {
        EXPECT_EQ(gameData->GetWorldPalette(world), expected) << world;
    }
    // The count covers only the palette lookups, since the capture was cleared after the unknown
    // world above had logged its error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PlayerProgressTest, HintsAreSpentAndEarnedAndSaved) {
    gameData->UseHint();
    gameData->AddHints(3);
    // 25 - 1 + 3 = 27. The same number after BuildScene shows that both calls saved by themselves.
    EXPECT_EQ(gameData->GetNumHints(), 27);
    BuildScene();
    EXPECT_EQ(gameData->GetNumHints(), 27);
}

TEST_F(PlayerProgressTest, TheCloudRecordReplacesTheTotalsAndIsSaved) {
    // Missing members read as 0, unknown ones are ignored.
    const zoCloudSave cloud = nlohmann::json::parse(R"({"HighScore": 1234, "NumStars": 17, "Extra": 5})");
    // This solve gives the progress points, a star and a world count of 1. The record must replace
    // the first two and leave the third alone.
    RecordWorldSolve(*gameData, "tutorial", 0);
    gameData->OverwriteFromCloud(cloud);
    BuildScene();
    const UserGameData& user = gameData->GetUserGameData();
    // The record's HighScore becomes the points total; the points from the solve are replaced, not
    // added to.
    EXPECT_EQ(user.NumPoints, 1234);
    EXPECT_EQ(user.NumStars, 17);
    // The record has no hints member, so it reads as 0 and overwrites the hints the player had.
    EXPECT_EQ(user.NumHints, 0);
    EXPECT_EQ(user.GetNumPuzzlesCompletedInWorld("tutorial"), 1)
        << "world progress is not part of the record";
}

TEST_F(PlayerProgressTest, LevelPathsAndCatalogueQueries) {
    // Level indices count from 0 but the file names from 1, so index 0 is file 1.
    EXPECT_EQ(gameData->GetLevelPath("normal_3_1", 0), "Data/Levels/normal_3_1/1");
    EXPECT_EQ(gameData->GetNumLevelsInWorld("normal_4_1"), 12);
    EXPECT_EQ(gameData->GetWorldUnlockCost("full_5_1"), 2);
    const PermanentWorldData* world = gameData->GetGameData().GetWorldData("full_5_1");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->PuzzleType, "STR_full_5_1");
    EXPECT_EQ(world->PuzzleSize, "size_small");
}

TEST_F(PlayerProgressTest, EnsureNoMissingLevelsNamesEveryMissingFile) {
    // File 2.json is the level with index 1, and the log names levels by index, so the message
    // expected below says Level: 1.
    std::filesystem::remove(ResourcePath() / "Data" / "Levels" / "full_5_1" / "2.json");
    engine::LogCapture log;
    const int numMissing = gameData->EnsureNoMissingLevels();
    EXPECT_EQ(numMissing, 1 + 12 + 1 + 2); // full_5_1 #2, normal_4_1, hidden_5, normal_4_2
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing LEVEL!!!! : World: full_5_1  Level: 1"));
    // Index 11 is the last of this world's twelve levels, so the check must run to the end of a
    // world and not stop at its first missing file.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing LEVEL!!!! : World: normal_4_1  Level: 11"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Missing LEVEL!!!! : World: full_5_1  Level: 0"));
}

TEST_F(PlayerProgressTest, LoadsAProgressFileWrittenByAnotherSerializer) {
    // The text differs from a plain document in ways the reader must accept: a byte order mark, an
    // XML declaration, CRLF line ends, indentation and namespace attributes on the root element.
    const std::string foreign =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<UserGameData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n"
        "  <WorldProgressContainer>\r\n"
        "    <item>\r\n      <key>\r\n        <string>tutorial</string>\r\n      </key>\r\n"
        "      <value>\r\n        <WorldProgress>\r\n          <WorldIsUnlocked>true</WorldIsUnlocked>\r\n"
        "          <NumLevelsCompleted>3</NumLevelsCompleted>\r\n        </WorldProgress>\r\n      "
        "</value>\r\n"
        "    </item>\r\n"
        "    <item>\r\n      <key>\r\n        <string>normal_3_1</string>\r\n      </key>\r\n"
        "      <value>\r\n        <WorldProgress>\r\n          <WorldIsUnlocked>true</WorldIsUnlocked>\r\n"
        "          <NumLevelsCompleted>4</NumLevelsCompleted>\r\n        </WorldProgress>\r\n      "
        "</value>\r\n"
        "    </item>\r\n"
        "  </WorldProgressContainer>\r\n"
        "  <NumStars>12</NumStars>\r\n  <NumPoints>3456</NumPoints>\r\n  <NumHints>19</NumHints>\r\n"
        "</UserGameData>\r\n";
    WriteFile(DataPath() / "user_progress_data.xmlsav", foreign);
    BuildScene();
    const UserGameData& user = gameData->GetUserGameData();
    EXPECT_EQ(user.NumStars, 12);
    EXPECT_EQ(user.NumPoints, 3456);
    EXPECT_EQ(user.NumHints, 19);
    EXPECT_EQ(user.GetNumPuzzlesCompletedInWorld("normal_3_1"), 4);
    EXPECT_FLOAT_EQ(gameData->GetPercentageWorldProgress("normal_3_1"), 40.0f);
}

TEST_F(PlayerProgressTest, AnUnreadableProgressFileIsKeptAsideAndANewProgressStarts) {
    // The text fails in two ways, a star count that is not a number and a root element that is
    // never closed. Nothing was saved before it, so there is no backup to fall back on.
    WriteFile(DataPath() / "user_progress_data.xmlsav", "<UserGameData><NumStars>lots</NumStars>");
    BuildScene();
    // The capture opens after BuildScene and still has to see the load error. The test thus relies
    // on the progress being read at the first GetUserGameData, which must come before the log is
    // checked.
    engine::LogCapture log;
    EXPECT_EQ(gameData->GetUserGameData().NumHints, 25);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Exception thrown in LoadGame. name = user_progress_data"));
    // This saves the new progress under the same name. The folder is searched only afterwards, so
    // the unreadable file must have been moved or copied away before the save could overwrite it.
    gameData->AddHints(1);
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(DataPath())) {
        keptAside |= entry.path().filename().string().starts_with("user_progress_data.xmlsav.corrupt");
    }
    EXPECT_TRUE(keptAside);
}

TEST_F(PlayerProgressTest, CountersStopAtTheirLimitsInsteadOfWrapping) {
    UserGameData full;
    full.NumStars = INT_MAX;
    full.NumPoints = INT_MAX - 5;
    full.NumHints = INT_MIN;
    // The extreme values go in through the file, before BuildScene, so the load has to carry them
    // unchanged as well.
    ASSERT_TRUE(zoSaveGameSystemXML::SaveGame(full, "user_progress_data"));
    zoPrefs::SetInt(zoPrefs::NUM_PUZZLES_SOLVED, INT_MAX);
    zoPrefs::SetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, INT_MAX);
    BuildScene();
    // The last level of a world: the first-solve star and the five of the completed world.
    gameData->GetUserGameData().UnlockWorld("normal_3_1");
    // The first solve already goes past two limits: the stars are full, and the points have room
    // for 5 but receive 100. The tenth completes the world and adds three hints to INT_MIN.
    for (int level = 0; level < 10; ++level) {
        RecordWorldSolve(*gameData, "normal_3_1", level, 100);
    }
    EXPECT_EQ(gameData->GetNumHints(), INT_MIN + 3) << "the completed world's hints";
    for (int i = 0; i < 4; ++i) {
        gameData->UseHint(); // down to the limit, where the fourth stops
    }
    // The limits are checked after a reload, so they must survive being written and read as well
    // as being reached.
    BuildScene();
    const UserGameData& user = gameData->GetUserGameData();
    EXPECT_EQ(user.NumStars, INT_MAX);
    EXPECT_EQ(user.NumPoints, INT_MAX);
    EXPECT_EQ(user.NumHints, INT_MIN);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_PUZZLES_SOLVED), INT_MAX);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED), INT_MAX);
    for (int i = 0; i < 3; ++i) {
        gameData->AddHints(INT_MAX); // -1, INT_MAX - 1, then the limit
    }
    EXPECT_EQ(gameData->GetNumHints(), INT_MAX);
}

TEST_F(PlayerProgressTest, AnUnreadableProgressFileIsReplacedByItsBackupAndThePlayerIsTold) {
    // Notices are kept in static state outside the scene, so any left by an earlier test would
    // upset the exact count below.
    zoFileNotices::ResetForTests();
    gameData->GetUserGameData().UnlockWorld("normal_3_1");
    RecordWorldSolve(*gameData, "normal_3_1", 0, 30);
    RecordWorldSolve(*gameData, "normal_3_1", 1, 40);
    const std::filesystem::path main = DataPath() / "user_progress_data.xmlsav";
    const std::filesystem::path backup = DataPath() / "user_progress_data.xmlsav.bak";
    EXPECT_EQ(ReadFile(backup), ReadFile(main)) << "refreshed after each successful save";

    // Only the main file is damaged. The backup already holds both solves, so the restored
    // progress has 30 + 40 = 70 points and two levels, with nothing lost.
    WriteFile(main, "<UserGameData><NumStars>lots</NumStars>");
    BuildScene();
    engine::LogCapture log;
    const UserGameData& user = gameData->GetUserGameData();
    EXPECT_EQ(user.GetNumPuzzlesCompletedInWorld("normal_3_1"), 2);
    EXPECT_EQ(user.NumPoints, 70);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Exception thrown in LoadGame. name = user_progress_data"));

    // One notice, and a true one: the backup was loaded (not a fresh record), the bad bytes kept.
    const std::vector<zoFileNotice> notices = zoFileNotices::TakePending();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].NoticeKind, zoFileNotice::Kind::RESTORED_FROM_BACKUP);
    EXPECT_EQ(notices[0].File, main.string());
    // KeptAs names the backup that was loaded. The place of the damaged file appears only in the
    // Reason text.
    EXPECT_EQ(notices[0].KeptAs, backup.string());
    // The marker is 8 characters long, so the path starts at kept + 8. It is read to the end of
    // the string, so nothing may follow the path in Reason.
    const size_t kept = notices[0].Reason.find("kept as ");
    ASSERT_NE(kept, std::string::npos) << notices[0].Reason;
    EXPECT_EQ(ReadFile(notices[0].Reason.substr(kept + 8)), "<UserGameData><NumStars>lots</NumStars>");

    // The next save writes the main file again.
    RecordWorldSolve(*gameData, "normal_3_1", 2, 50);
    BuildScene();
    EXPECT_EQ(gameData->GetUserGameData().NumPoints, 120);
    // TakePending emptied the list earlier, so this shows that neither the save nor the second
    // load raised a new notice.
    EXPECT_TRUE(zoFileNotices::TakePending().empty());
}

TEST_F(PlayerProgressTest, ProgressThatCannotBeWrittenIsKeptTriedAgainAndToldOnce) {
    zoFileNotices::ResetForTests();
    // A folder where the progress file belongs makes every write fail.
    const std::filesystem::path main = DataPath() / "user_progress_data.xmlsav";
    std::filesystem::create_directory(main);
    BuildScene();
    gameData->GetUserGameData().UnlockWorld("normal_3_1");
    // The capture opens after the unlock, so the failures counted below come from the two solves.
    engine::LogCapture log;
    RecordWorldSolve(*gameData, "normal_3_1", 0, 30);
    RecordWorldSolve(*gameData, "normal_3_1", 1, 40);
    int failedSaves = 0;
    for (const auto& line : log.Lines()) {
        // The comparison adds 1 for each line that matches the whole text exactly.
        failedSaves += line.text == "Exception thrown in SaveGame. name = user_progress_data";
    }
    EXPECT_EQ(failedSaves, 2) << "every save is tried";
    const std::vector<zoFileNotice> notices = zoFileNotices::TakePending();
    // Two failed saves give one notice: the log records every failure, the player hears of the
    // first.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].NoticeKind, zoFileNotice::Kind::CANNOT_SAVE);
    EXPECT_EQ(notices[0].File, main.string());
    EXPECT_EQ(gameData->GetUserGameData().NumPoints, 70);

    // Once the path is free, the next save writes everything kept in memory.
    std::filesystem::remove(main);
    // The save writes the whole progress and not just this solve, so the file ends up with 30 + 40
    // + 50 = 120 points and three levels, including the two whose own saves failed.
    RecordWorldSolve(*gameData, "normal_3_1", 2, 50);
    EXPECT_TRUE(zoFileNotices::TakePending().empty()) << "told once";
    BuildScene();
    EXPECT_EQ(gameData->GetUserGameData().NumPoints, 120);
    EXPECT_EQ(gameData->GetUserGameData().GetNumPuzzlesCompletedInWorld("normal_3_1"), 3);
}

} // namespace
} // namespace gameflowtest
