// The corvel-levels subcommands of the game flow: reading a progress file, and the daily puzzle the
// game would show on a date.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "game/GeneratedPuzzles.h"
#include "puzzle/rules/LevelFile.h"
#include "support/GameFlowTestScene.h"

// Runs the two commands in the test process, as a shell would with arguments, and judges them by
// exit code and captured output. The progress tests change game data through the fixture, then
// hand the command nothing but a path. The daily test needs no game data: it parses the printed
// level and compares it with one generated directly. Expected codes are 0 for success, 1 for a
// file that cannot be used and 2 for bad arguments.
int RunProgress(const std::vector<std::string>& args);
// Both declarations stay in the global namespace: inside gameflowtest they would name other
// functions and fail to link.
int RunDaily(const std::vector<std::string>& args);

namespace gameflowtest {
namespace {

using ToolCommandsTest = GameFlowTest;

TEST_F(ToolCommandsTest, ProgressPrintsTotalsAndWorlds) {
    gameData->GetUserGameData().UnlockWorld("normal_3_1");
    // Completing level 2 alone is expected to give NumLevelsCompleted 3 below, while the 44 points
    // come back unchanged.
    gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("normal_3_1", 2), 44);
    const std::string path = (DataPath() / "user_progress_data.xmlsav").string();

    testing::internal::CaptureStdout();
    EXPECT_EQ(RunProgress({path}), 0);
    // parse throws on anything besides one JSON document, so stray output fails the test too.
    const nlohmann::json out = nlohmann::json::parse(testing::internal::GetCapturedStdout());
    const nlohmann::json expected = {
        {"NumStars", 1},
        {"NumPoints", 44},
        {"NumHints", 25},
        {"Worlds",
         {{"normal_3_1", {{"WorldIsUnlocked", true}, {"NumLevelsCompleted", 3}}},
          {"tutorial", {{"WorldIsUnlocked", true}, {"NumLevelsCompleted", 0}}}}},
    };
    EXPECT_EQ(out, expected);
}

TEST_F(ToolCommandsTest, ProgressRefusesWhatIsNotAProgressRecord) {
    WriteFile(DataPath() / "level.json", "{\"W\": 3}");
    WriteFile(DataPath() / "other.xml", "<?xml version=\"1.0\"?><PermanentGameData/>");
    const struct {
        std::vector<std::string> args;
        int exitCode;
    } rows[] = {
        {{(DataPath() / "missing.xmlsav").string()}, 1},
        {{(DataPath() / "level.json").string()}, 1},
        {{(DataPath() / "other.xml").string()}, 1},
        {{}, 2},
        {{"a", "b"}, 2},
    };
    for (const auto& row : rows) {
        // gtest allows one stderr capture at a time, so each row starts its own and ends it below.
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunProgress(row.args), row.exitCode);
        EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    }
}

TEST(DailyCommandTest, PrintsTheUniqueDailyPuzzleOfTheDate) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunDaily({"--date", "2024-01-01", "--size", "3"}), 0);
    const std::optional<GameGridData> printed = ParseLevelJson(testing::internal::GetCapturedStdout());
    // Stops here when nothing was parsed, since the lines below dereference the optional.
    ASSERT_TRUE(printed);
    EXPECT_EQ(*printed, GeneratedPuzzles::GenerateDailyPuzzleForDay(13030, 3));
    EXPECT_EQ(printed->Width, 10);
    EXPECT_EQ(printed->Height, 11);

    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--date", "2024-02-30", "--size", "1"},
                                               {"--date", "2024-01-01", "--size", "4"},
                                               {"--size", "1"}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunDaily(bad), 2);
        testing::internal::GetCapturedStderr();
    }
}

} // namespace
} // namespace gameflowtest
