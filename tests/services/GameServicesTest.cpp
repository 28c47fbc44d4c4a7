// Game services: signed-out counters and their replay at sign-in, count achievements as increments
// (Google Play) or fractions (other services), the daily and world achievements, the one automatic
// sign-in, and the achievement name lookup.
#include "support/GameFlowTestScene.h"

#include "engine/base/Log.h"
#include "framework/zoPrefs.h"

namespace gameflowtest {
namespace {

using Report = FakeGameService::Report;

// The flag handed to GameFlowTest is what separates the two fixtures. Under it, solves go out as
// increments and signed-out puzzle solves are counted; OtherServicesTest takes the default, where
// progress goes out as fractions.
class GooglePlayServicesTest : public GameFlowTest {
  protected:
    GooglePlayServicesTest() : GameFlowTest(true) {}
};
using OtherServicesTest = GameFlowTest;

// Copies the reports of one kind in the order they were sent, so back() on the result is the
// latest of that kind. Callers that use back() rely on at least one match.
std::vector<Report> Only(const std::vector<Report>& reports, const std::string& kind) {
    std::vector<Report> out;
    for (const Report& r : reports) {
        if (r.kind == kind) {
            out.push_back(r);
        }
    }
    return out;
}

TEST_F(GooglePlayServicesTest, SignedOutSolvesAreCountedAndReplayedOnceAtSignIn) {
    // Three solves of 1 make one stored count of 3. The four puzzle achievements share that count,
    // so the sign-in below sends 3 to each of them.
    for (int i = 0; i < 3; ++i) {
        services->UpdatePuzzleSolvedAchievements(1);
    }
    services->UpdateDailyAchivement(1);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_PUZZLES_SOLVED_WHILE_NOT_LOGGED_IN), 3);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN), 1);
    EXPECT_TRUE(gameService->reports.empty());

    // The replay runs inside this call, so the reports can be compared straight after it.
    gameService->SetLoggedIn(true);
    const std::vector<Report> expected{
        {"increment", zoAchievements::ach_corvel_fan, 3},
        {"increment", zoAchievements::ach_corvel_expert, 3},
        {"increment", zoAchievements::ach_corvel_master, 3},
        {"increment", zoAchievements::ach_corvel_grand_master, 3},
        {"increment", zoAchievements::ach_daily_looper, 1},
        {"score", zoAchievements::ranking_leaderboard_ID, 0},
    };
    // The vectors are compared whole, so the order matters too: puzzle increments, then the daily
    // one, then the score. The score is 0 because these solves went to the services directly and
    // earned no points in the game data.
    EXPECT_EQ(gameService->reports, expected);
    // The replay must zero both counts, or each later sign-in would send the same increments
    // again.
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_PUZZLES_SOLVED_WHILE_NOT_LOGGED_IN), 0);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN), 0);

    // A second sign-in has nothing left to replay but the score.
    gameService->reports.clear();
    gameService->SetLoggedIn(false);
    gameService->SetLoggedIn(true);
    EXPECT_EQ(gameService->reports,
              (std::vector<Report>{{"score", zoAchievements::ranking_leaderboard_ID, 0}}));

    // Signed in, a solve is reported at once and not counted.
    gameService->reports.clear();
    services->UpdatePuzzleSolvedAchievements(1);
    EXPECT_EQ(Only(gameService->reports, "increment").size(), 4u);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_PUZZLES_SOLVED_WHILE_NOT_LOGGED_IN), 0);
}

TEST_F(GooglePlayServicesTest, AWorldCompletedSignedOutIsReportedForEveryPlayedWorldAtSignIn) {
    UserGameData& user = gameData->GetUserGameData();
    // This world has two levels, so solving indices 0 and 1 completes it. Each solve is worth 5
    // points, which gives the final score of 10.
    user.UnlockWorld("full_5_1");
    gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("full_5_1", 0), 5);
    gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("full_5_1", 1), 5);
    ASSERT_TRUE(zoPrefs::GetBool(zoPrefs::ACHIEVMENT_AREA_COMPETED_WHILE_NOT_LOGGED_IN));

    // The stored flag is a single bool and does not say which world was completed. The sign-in
    // therefore goes through all worlds the player has an entry for, which is why the untouched
    // tutorial is reported at 0.0.
    gameService->SetLoggedIn(true);
    EXPECT_FALSE(zoPrefs::GetBool(zoPrefs::ACHIEVMENT_AREA_COMPETED_WHILE_NOT_LOGGED_IN));
    const std::vector<Report> progress = Only(gameService->reports, "progress");
    // Catalogue order, worlds with an entry only: tutorial (0 of 3), full_5_1 (2 of 2).
    const std::vector<Report> expected{{"progress", zoAchievements::ach_tutorial, 0.0},
                                       {"progress", zoAchievements::ach_full_5_1, 1.0}};
    EXPECT_EQ(progress, expected);
    // Progress of 1.0 does not stand in for the unlock: the completed world gets both reports, the
    // tutorial only its progress.
    EXPECT_EQ(Only(gameService->reports, "unlock"),
              (std::vector<Report>{{"unlock", zoAchievements::ach_full_5_1, 1}}));
    EXPECT_EQ(Only(gameService->reports, "score").back().value, 10);
}

TEST_F(OtherServicesTest, CountAchievementsAreFractionsOfTheUniqueSolves) {
    gameService->SetLoggedIn(true);
    gameService->reports.clear();
    // The fractions come from this stored total, not from the argument below: 250 solves give
    // 250/100 = 2.5, 250/500 = 0.5, 250/1000 = 0.25 and 250/2000 = 0.125. They are not capped at
    // 1, and the call does not raise the total to 251.
    zoPrefs::SetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, 250);
    services->UpdatePuzzleSolvedAchievements(1);
    const std::vector<Report> expected{{"progress", zoAchievements::ach_corvel_fan, 2.5},
                                       {"progress", zoAchievements::ach_corvel_expert, 0.5},
                                       {"progress", zoAchievements::ach_corvel_master, 0.25},
                                       {"progress", zoAchievements::ach_corvel_grand_master, 0.125}};
    EXPECT_EQ(gameService->reports, expected);

    gameService->reports.clear();
    zoPrefs::SetInt(zoPrefs::NUM_DAILY_PUZZLES_SOLVED, 30);
    services->UpdateDailyAchivement(1);
    // An assertion that stops the test, since the lines below index the first report.
    ASSERT_EQ(gameService->reports.size(), 1u);
    // 30 daily solves out of 25 give 1.2, which binary floating point cannot hold exactly, hence
    // the tolerance.
    EXPECT_NEAR(gameService->reports[0].value, 1.2, 1e-6);
    EXPECT_EQ(gameService->reports[0].achievement, zoAchievements::ach_daily_looper);
}

// The daily count is kept for both kinds of service, but the puzzle count stays 0 here.
TEST_F(OtherServicesTest, SignedOutDailySolvesAreCountedWhateverTheService) {
    services->UpdateDailyAchivement(1);
    services->UpdatePuzzleSolvedAchievements(1);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN), 1);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_PUZZLES_SOLVED_WHILE_NOT_LOGGED_IN), 0);
}

TEST_F(OtherServicesTest, WorldAchievementsFollowTheWorldsProgress) {
    gameService->SetLoggedIn(true);
    gameData->GetUserGameData().UnlockWorld("normal_4_1");
    gameService->reports.clear();
    // Progress follows the furthest level, not the number of solves: index 2 gives 3/12 = 0.25,
    // and index 11 alone then gives 12/12 = 1.0 with the levels between unsolved.
    gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("normal_4_1", 2), 1);
    EXPECT_EQ(Only(gameService->reports, "progress").back(),
              (Report{"progress", zoAchievements::ach_normal_4_1, 0.25}));
    EXPECT_TRUE(Only(gameService->reports, "unlock").empty());
    gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("normal_4_1", 11), 1);
    EXPECT_EQ(Only(gameService->reports, "progress").back(),
              (Report{"progress", zoAchievements::ach_normal_4_1, 1.0}));
    EXPECT_EQ(Only(gameService->reports, "unlock"),
              (std::vector<Report>{{"unlock", zoAchievements::ach_normal_4_1, 1}}));
    // The completion was reported while signed in, so nothing is left over for a later sign-in.
    EXPECT_FALSE(zoPrefs::GetBool(zoPrefs::ACHIEVMENT_AREA_COMPETED_WHILE_NOT_LOGGED_IN));
}

TEST_F(OtherServicesTest, TheAutomaticSignInHappensOncePerInstallation) {
    // Even a failed attempt uses up the one automatic try.
    gameService->signInSucceeds = false;
    services->AttemptInitialPostTutorialLogin();
    services->AttemptInitialPostTutorialLogin();
    EXPECT_EQ(gameService->manualSignIns, 1);
    EXPECT_TRUE(zoPrefs::GetBool(zoPrefs::HAS_ATTEMPTED_GAME_SERVICE_LOGIN));
    // Durable: a restart does not try again.
    BuildScene();
    services->AttemptInitialPostTutorialLogin();
    // The rebuilt scene has a fresh fake service whose count starts again at 0, so 0 means no new
    // attempt; only the stored preference carries over.
    EXPECT_EQ(gameService->manualSignIns, 0);
}

TEST_F(OtherServicesTest, TheStatusChangeRefreshesTheButtonBar) {
    int refreshes = 0;
    // The callback runs on both changes, in and out, hence two refreshes.
    services->ButtonBar = [&refreshes] { ++refreshes; };
    gameService->SetLoggedIn(true);
    gameService->SetLoggedIn(false);
    EXPECT_EQ(refreshes, 2);
}

TEST(AchievementNames, LookupByNameAndGameCenterIdentifiers) {
    const std::pair<std::string, zoAchievements::AppAchievementIDs> rows[] = {
        {"tutorial", zoAchievements::ach_tutorial},
        {"normal_4_1", zoAchievements::ach_normal_4_1},
        {"full_8_2", zoAchievements::ach_full_8_2},
        {"hidden_5", zoAchievements::ach_hidden_5},
        {"corvel_grand_master", zoAchievements::ach_corvel_grand_master},
    };
    for (const auto& [name, id] : rows) {
        EXPECT_EQ(zoAchievements::GetAppAchievementID(name), id) << name;
    }
    engine::LogCapture log;
    // Names are matched exactly: without the "ach_" prefix, case-sensitive, and the leaderboard
    // does not count as an achievement.
    for (const char* bad : {"ranking_leaderboard", "ach_tutorial", "", "random", "Normal_4_1"}) {
        EXPECT_EQ(zoAchievements::GetAppAchievementID(bad), zoAchievements::INVALID_ACHIEVMENT) << bad;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid Name For Achievement in GetAppAchievementID"));

    EXPECT_EQ(zoAchievements::GetGameCenterID(zoAchievements::ranking_leaderboard_ID), "ranking_leaderboard");
    // The Game Center identifier can differ from the lookup name, and passing true adds the "_mac"
    // suffix.
    EXPECT_EQ(zoAchievements::GetGameCenterID(zoAchievements::ach_corvel_fan), "num_puzzles_fan");
    EXPECT_EQ(zoAchievements::GetGameCenterID(zoAchievements::ach_normal_3_1, true), "normal_3_1_mac");
    EXPECT_EQ(zoAchievements::GetGameCenterID(zoAchievements::INVALID_ACHIEVMENT), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid worldNameForAchievement"));
}

// Uses a bare scene without the fake service, so the manager makes its own choice; SignIn must
// then be harmless and leave it signed out.
TEST(GameServiceChoice, TheDesktopEditionReportsNothing) {
    engine::Scene scene;
    GameServicesManager* manager = scene.CreateObject("Services")->AddComponent<GameServicesManager>();
    EXPECT_FALSE(manager->IsGPGSEnabled());
    EXPECT_FALSE(manager->IsIOSGCEnabled());
    EXPECT_FALSE(manager->IsLoggedIn());
    manager->SignIn();
    EXPECT_FALSE(manager->IsLoggedIn());
}

} // namespace
} // namespace gameflowtest
