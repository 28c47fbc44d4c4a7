// The game-service variants over the local back end: which variant each edition gets, sign-in
// (silent at start, the dialog, sign-out), what reaches the player's record on each service, the
// replay at sign-in of what was solved signed out, the leaderboard and the screens' queries.
#include "services/ServicesScene.h"

#include "engine/base/Log.h"
#include "services/Edition.h"

#include <limits>

namespace servicestest {
namespace {

using zoGlobal::Platform_Android_Amazon;
using zoGlobal::Platform_Android_Googleplay;
using zoGlobal::Platform_iOS;
using zoGlobal::Platform_Standalone_Steam;
using zoGlobal::Playform_Standalone_MacStore;

// Linear search. A hit is a reference into `list`, so a call made on a temporary list is good just
// until the end of that full expression; copy the entry if it is needed later, as the out-of-range
// test does.
const GameServiceAchievement& Find(const std::vector<GameServiceAchievement>& list,
                                   zoAchievements::AppAchievementIDs id) {
    for (const GameServiceAchievement& a : list) {
        if (a.Achievement == id) {
            return a;
        }
    }
    // Static because it is returned by reference and must outlive the call. ADD_FAILURE does not
    // stop the test, so a caller that misses goes on comparing against this default entry.
    static const GameServiceAchievement none;
    ADD_FAILURE() << "no achievement " << id;
    return none;
}

// Each row starts the game twice. The first start is there to set the application identifier,
// which Run does and PlatformForEdition needs for Android; the second uses the platform that came
// back and looks at the service built for it.
TEST_F(ServicesTest, EachEditionGetsItsServiceAndAndroidAsksTheIdentifier) {
    const struct {
        Edition edition;
        std::string appId;
        zoGlobal::SupportedPlatforms platform;
        bool gpgs, iosgc, hasClient;
    } rows[] = {
        {Edition::Steam, "com.corvel.googleplay", Platform_Standalone_Steam, false, false, false},
        {Edition::Mac, "com.corvel.desktop", Playform_Standalone_MacStore, false, false, true},
        {Edition::IOS, "com.corvel.desktop", Platform_iOS, false, true, true},
        {Edition::Android, "com.corvel.googleplay", Platform_Android_Googleplay, true, false, true},
        {Edition::Android, "com.corvel.amazon", Platform_Android_Amazon, false, false, false},
        // Neither store named: logged, and taken as Google Play.
        {Edition::Android, "com.corvel.desktop", Platform_Android_Googleplay, true, false, true},
    };
    for (const auto& row : rows) {
        Run("device", Platform_Standalone_Steam, {}, row.appId);
        engine::LogCapture log;
        const zoGlobal::SupportedPlatforms platform = PlatformForEdition(row.edition);
        EXPECT_EQ(platform, row.platform) << EditionName(row.edition) << " " << row.appId;
        // The Mac and iOS rows carry the same unknown identifier as the last Android row but must
        // log nothing, so the expected value tests the edition as well as the identifier.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error,
                               "Unsuported version of android returned - defaulting to googleplay"),
                  row.appId == "com.corvel.desktop" && row.edition == Edition::Android);
        Run("device", platform, {}, row.appId);
        EXPECT_EQ(services->IsGPGSEnabled(), row.gpgs) << EditionName(row.edition);
        EXPECT_EQ(services->IsIOSGCEnabled(), row.iosgc) << EditionName(row.edition);
        EXPECT_EQ(services->LocalClient() != nullptr, row.hasClient) << EditionName(row.edition);
    }
    // Edition names are matched by exact case, and text that names no edition, the empty string
    // included, gives a result that tests false.
    EXPECT_EQ(ParseEdition("steam"), Edition::Steam);
    EXPECT_FALSE(ParseEdition("Steam"));
    EXPECT_FALSE(ParseEdition(""));
}

// For each platform the first start names the player and the second does not. Run discards the
// scene and resets the settings store in between, so the second sign-in has to come from what the
// first start left on disk.
TEST_F(ServicesTest, ThePlayerOptionSignsInSilentlyAndTheSessionOutlivesARestart) {
    for (const auto platform : {Platform_Android_Googleplay, Platform_iOS, Playform_Standalone_MacStore}) {
        Run("device", platform, "ann");
        EXPECT_TRUE(services->IsLoggedIn()) << platform;
        EXPECT_EQ(services->GetPlayerName(), "ann");
        // The dialog counter belongs to the fixture and Run does not reset it, so zero here covers
        // every start made so far, the earlier platforms' restarts included.
        EXPECT_EQ(ui.dialogs, 0);
        Run("device", platform);
        EXPECT_TRUE(services->IsLoggedIn()) << "remembered, platform " << platform;
    }
    // Without any player remembered nothing signs in, and no dialog opens at start.
    Run("fresh", Platform_Android_Googleplay);
    // The folder "fresh" is new to this test, so the sessions saved under "device" cannot be found
    // from it.
    EXPECT_FALSE(services->IsLoggedIn());
    EXPECT_EQ(ui.dialogs, 0);
    // The desktop store edition has no service: the option changes nothing.
    engine::LogCapture log;
    // The capture above has to exist before this start, because the warning is written while the
    // managers come up.
    Run("steam", Platform_Standalone_Steam, "ann");
    EXPECT_FALSE(services->IsLoggedIn());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "This edition has no game service; the player ann is not signed in"));
}

TEST_F(ServicesTest, GooglePlaySignInFallsBackToTheDialogAndSignOutForgetsThePlayer) {
    Run("device", Platform_Android_Googleplay);
    engine::LogCapture log;
    ui.answer = "bea";
    services->SignIn();
    EXPECT_EQ(ui.dialogs, 1);
    EXPECT_TRUE(services->IsLoggedIn());
    EXPECT_EQ(services->GetPlayerName(), "bea");
    EXPECT_TRUE(log.Contains("GPGSAuthenticate attempting..., silent = True"));
    EXPECT_TRUE(log.Contains("gpgs authenticated failed, with trySilent = True"));
    EXPECT_TRUE(log.Contains("GPGSAuthenticate attempting..., silent = False"));
    EXPECT_TRUE(log.Contains("gpgs was authenticated"));
    EXPECT_TRUE(log.Contains("social status = True"));
    // A lower bound, since the count runs from the start of the test and refreshes made during
    // start-up would be in it too.
    EXPECT_GE(barRefreshes, 1);

    // Emptied so that the sign-out lines below cannot be matched by something written during
    // sign-in.
    log.Clear();
    services->SignOut();
    EXPECT_FALSE(services->IsLoggedIn());
    EXPECT_TRUE(log.Contains("gpgs was manually signed out"));
    EXPECT_TRUE(log.Contains("social status = False"));
    // No player is passed, so a sign-in here could come just from a remembered session, which the
    // sign-out must have ended.
    Run("device", Platform_Android_Googleplay);
    EXPECT_FALSE(services->IsLoggedIn()) << "signed out stays signed out after a restart";

    // A cancelled dialog is not tried again; the player is known from the first sign-in.
    log.Clear();
    ui.answer.clear();
    services->SignIn();
    EXPECT_FALSE(services->IsLoggedIn());
    EXPECT_TRUE(log.Contains("not trying gpgs authentication again"));
    // Signing out ends the session but keeps the name: the dialog is still offered "bea" as a
    // known player, even after a restart.
    EXPECT_EQ(ui.lastRequest.KnownPlayers, std::vector<std::string>{"bea"});
}

TEST_F(ServicesTest, TheDialogRefusesBadNamesAndAnsweringTwiceDoesNothing) {
    Run("device", Platform_iOS);
    ui.keepOpen = true;
    services->SignIn();
    const SignInDialogRequest request = ui.lastRequest;
    ASSERT_TRUE(request.IsOpen());
    // The bad names cover empty text, path parts and separators, a name of 34 characters, spaces
    // at either end, control characters and malformed UTF-8: "ann\xc3" ends in the middle of a
    // two-byte sequence. The last one holds U+0085, and its literal is split because "\x85b" would
    // be read as a single hex escape.
    for (const char* bad : {"", "../ann", "ann/..", "a\\b", ".", "x123456789012345678901234567890123", " ann",
                            "ann ", "a\tb", "a\nb", "\xff\xfe", "ann\xc3",
                            "a\xc2\x85"
                            "b"}) {
        // A refused name must not use up the request, so that another name can still be given.
        EXPECT_FALSE(request.Accept(bad)) << bad;
        EXPECT_TRUE(request.IsOpen());
    }
    // Names as players write them, in any script, spaces between words included.
    for (const char* good : {"Player 1", "Профиль 2", "プレイヤー3", "玩家4", "Åsa-Lill_5"}) {
        EXPECT_TRUE(LocalGameServiceClient::IsValidPlayerName(good)) << good;
    }
    // The first valid name signs in and closes the request. The second Accept then returns false
    // and leaves "cy" signed in, though "dee" would be a valid name.
    EXPECT_TRUE(request.Accept("cy"));
    EXPECT_TRUE(services->IsLoggedIn());
    EXPECT_FALSE(request.IsOpen());
    EXPECT_FALSE(request.Accept("dee"));
    EXPECT_EQ(services->GetPlayerName(), "cy");
    // Several refused names contain "ann" next to a path part; none of them may have led to a
    // player file of that name.
    EXPECT_FALSE(std::filesystem::exists(DataPath("device") / "game_services" / "ann.json"));
}

// On both Apple platforms SignOut leaves the player signed in and writes a line instead. The
// wording differs by platform, so each row brings its own.
TEST_F(ServicesTest, GameCenterCannotSignOut) {
    const struct {
        zoGlobal::SupportedPlatforms platform;
        const char* line;
    } rows[] = {{Platform_iOS, "can't do this on iOS"},
                {Playform_Standalone_MacStore, "can't do this for Game Center"}};
    for (const auto& row : rows) {
        Run("device", row.platform, "ann");
        // Created after the start, so that the line found below comes from SignOut.
        engine::LogCapture log;
        services->SignOut();
        EXPECT_TRUE(services->IsLoggedIn());
        EXPECT_TRUE(log.Contains(row.line));
    }
}

// Solves made with nobody signed in are counted in the preferences, three puzzles and one daily
// here. SignIn turns the counts into steps and sets them back to zero.
TEST_F(ServicesTest, GooglePlaySolvesMadeSignedOutAreReplayedAsStepsAtSignIn) {
    Run("device", Platform_Android_Googleplay);
    for (int i = 0; i < 3; ++i) {
        services->UpdatePuzzleSolvedAchievements(1);
    }
    services->UpdateDailyAchivement(1);
    // The points have no update call of their own in this test, so the score of 120 on the
    // leaderboard below is reported by the sign-in itself.
    SetTotals(120, 3, 20);
    ui.answer = "ann";
    services->SignIn();
    const std::vector<GameServiceAchievement> list = services->GetAchievements();
    for (const auto id : {zoAchievements::ach_corvel_fan, zoAchievements::ach_corvel_expert,
                          zoAchievements::ach_corvel_master, zoAchievements::ach_corvel_grand_master}) {
        // The four puzzle achievements count the same solves towards different totals, so each of
        // them gets all 3 steps.
        EXPECT_EQ(Find(list, id).Steps, 3) << id;
        EXPECT_FALSE(Find(list, id).Unlocked);
    }
    EXPECT_EQ(Find(list, zoAchievements::ach_corvel_fan).TotalSteps, 100);
    // 3 of 100 steps gives 0.03: Progress is a fraction from 0 to 1, not a percentage.
    EXPECT_DOUBLE_EQ(Find(list, zoAchievements::ach_corvel_fan).Progress, 0.03);
    EXPECT_EQ(Find(list, zoAchievements::ach_daily_looper).Steps, 1);
    // If the counters kept their values, the next sign-in would add the same solves as steps once
    // more.
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_PUZZLES_SOLVED_WHILE_NOT_LOGGED_IN), 0);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN), 0);
    ASSERT_EQ(services->GetLeaderboard().size(), 1u);
    // The fields are rank, player, score and whether the entry is the signed-in player's own.
    EXPECT_EQ(services->GetLeaderboard()[0], (GameServiceLeaderboardEntry{1, "ann", 120, true}));

    // World achievements are only unlocked on this service, once complete.
    services->UpdateAreaAchievements("normal_4_1", 3, 12);
    EXPECT_FALSE(Find(services->GetAchievements(), zoAchievements::ach_normal_4_1).Unlocked);
    services->UpdateAreaAchievements("normal_4_1", 12, 12);
    EXPECT_TRUE(Find(services->GetAchievements(), zoAchievements::ach_normal_4_1).Unlocked);

    // Steps stop at the achievement's total, which unlocks it.
    services->UpdateDailyAchivement(30);
    // One step from the replay and 30 more would make 31, but the count stops at 25.
    EXPECT_EQ(Find(services->GetAchievements(), zoAchievements::ach_daily_looper).Steps, 25);
    EXPECT_TRUE(Find(services->GetAchievements(), zoAchievements::ach_daily_looper).Unlocked);
}

// Game Center progress is worked out from the stored totals rather than by adding steps, which is
// why the test sets the preferences by hand before each update and passes just 1 as the number
// solved.
TEST_F(ServicesTest, GameCenterGetsPerCentProgressOnBothAppleEditions) {
    for (const auto platform : {Platform_iOS, Playform_Standalone_MacStore}) {
        // Each platform gets its own installation, so the second pass does not start from the
        // progress of the first.
        Run(platform == Platform_iOS ? "phone" : "mac", platform, "ann");
        zoPrefs::SetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, 250);
        services->UpdatePuzzleSolvedAchievements(1);
        // 30 dailies against a total of 25 is 120 per cent, which counts as complete.
        zoPrefs::SetInt(zoPrefs::NUM_DAILY_PUZZLES_SOLVED, 30);
        services->UpdateDailyAchivement(1);
        services->UpdateAreaAchievements("normal_4_1", 3, 12);
        const std::vector<GameServiceAchievement> list = services->GetAchievements();
        // 250 %, 50 %, 25 %, 12.5 %: beyond 100 is complete.
        EXPECT_TRUE(Find(list, zoAchievements::ach_corvel_fan).Unlocked);
        EXPECT_DOUBLE_EQ(Find(list, zoAchievements::ach_corvel_expert).Progress, 0.5);
        EXPECT_DOUBLE_EQ(Find(list, zoAchievements::ach_corvel_master).Progress, 0.25);
        EXPECT_DOUBLE_EQ(Find(list, zoAchievements::ach_corvel_grand_master).Progress, 0.125);
        EXPECT_TRUE(Find(list, zoAchievements::ach_daily_looper).Unlocked) << "120 per cent";
        // 3 of 12 levels is 0.25. Google Play ignores such a partial report, while Game Center
        // records it.
        EXPECT_DOUBLE_EQ(Find(list, zoAchievements::ach_normal_4_1).Progress, 0.25);
        // The same achievement has a different identifier on each platform: the Mac one ends in
        // "_mac".
        EXPECT_EQ(Find(list, zoAchievements::ach_normal_4_1).ServiceId,
                  platform == Platform_iOS ? "normal_4_1" : "normal_4_1_mac");
        EXPECT_EQ(Find(list, zoAchievements::ach_corvel_fan).ServiceId,
                  platform == Platform_iOS ? "num_puzzles_fan" : "num_puzzles_fan_mac");

        // A lower report never lowers the progress; completing the world unlocks it.
        services->UpdateAreaAchievements("normal_4_1", 1, 12);
        // 1 of 12 would be about 0.08, so the stored 0.25 has to win.
        EXPECT_DOUBLE_EQ(Find(services->GetAchievements(), zoAchievements::ach_normal_4_1).Progress, 0.25);
        services->UpdateAreaAchievements("normal_4_1", 12, 12);
        EXPECT_TRUE(Find(services->GetAchievements(), zoAchievements::ach_normal_4_1).Unlocked);
    }
}

// Everything is reported while signed out, then SignIn shows what was kept: the daily count and
// the points arrive, the puzzle solves do not.
TEST_F(ServicesTest, GameCenterReplaysOnlyTheDailiesSolvedSignedOut) {
    Run("device", Platform_iOS);
    zoPrefs::SetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, 250);
    services->UpdatePuzzleSolvedAchievements(1);
    zoPrefs::SetInt(zoPrefs::NUM_DAILY_PUZZLES_SOLVED, 5);
    services->UpdateDailyAchivement(1);
    SetTotals(70, 0, 0);
    services->UpdateLeaderboardScore();
    // The pending counter holds the one daily reported here, independent of the total of 5 set
    // above.
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN), 1);
    ui.answer = "ann";
    services->SignIn();
    const std::vector<GameServiceAchievement> list = services->GetAchievements();
    // The solve counts are not kept for Game Center: they are reported again with the next solve.
    EXPECT_DOUBLE_EQ(Find(list, zoAchievements::ach_corvel_expert).Progress, 0);
    // The replay uses the stored total: 5 of 25 is 0.2. Had it sent the single pending daily, the
    // progress would be 0.04.
    EXPECT_NEAR(Find(list, zoAchievements::ach_daily_looper).Progress, 0.2, 1e-6);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN), 0);
    // The points were set and reported while nobody was signed in, yet reach the board once "ann"
    // is.
    EXPECT_EQ(services->GetLeaderboard().at(0).Score, 70);
}

// "ann" reports 300 and then 200 and keeps 300. "bea" makes no report of her own and gets the
// device's 200 by signing in. "cy" also starts with 200 and rises to 900, which gives the order
// 900, 300, 200.
TEST_F(ServicesTest, TheLeaderboardKeepsEachPlayersBestAndRanksThem) {
    Run("device", Platform_Android_Googleplay, "ann");
    SetTotals(300, 0, 0);
    services->UpdateLeaderboardScore();
    SetTotals(200, 0, 0);
    services->UpdateLeaderboardScore();
    // The device's points are reported for whoever signs in, so each player here adds to them.
    services->SignOut();
    ui.answer = "bea";
    services->SignIn();
    services->SignOut();
    ui.answer = "cy";
    services->SignIn();
    SetTotals(900, 0, 0);
    services->UpdateLeaderboardScore();
    const std::vector<GameServiceLeaderboardEntry> expected{
        {1, "cy", 900, true}, {2, "ann", 300, false}, {3, "bea", 200, false}};
    // Ranks follow the score from the highest down, and the flag is set just for "cy", who is
    // signed in at the time of the query.
    EXPECT_EQ(services->GetLeaderboard(), expected);
    services->ShowLeaderboardUI();
    EXPECT_EQ(ui.leaderboard, expected);
    services->ShowAchievementsUI();
    // No puzzle is solved in this test, so the 38 entries include achievements that have no
    // progress yet.
    EXPECT_EQ(ui.achievements.size(), 38u);
}

TEST_F(ServicesTest, AnUnreadablePlayerRecordIsKeptAsideAndThePlayerStartsAfresh) {
    Run("device", Platform_Android_Googleplay, "ann");
    const std::filesystem::path record = Client().PlayerFilePath("ann");
    // JSON cut off in the middle of an array. The player is already signed in, so the damage is
    // met by the next update, not at start.
    WriteFile(record, "{\"achievements\": [1, 2");
    engine::LogCapture log;
    services->UpdatePuzzleSolvedAchievements(2);
    // Exactly the 2 steps of this update, which shows that counting began again from an empty
    // record.
    EXPECT_EQ(Find(services->GetAchievements(), zoAchievements::ach_corvel_fan).Steps, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(record.parent_path())) {
        // Adds one for each file name that matches. The total of 1, like the single error above,
        // shows that the bad file is set aside once and not again on the later read.
        kept += entry.path().filename().string().starts_with("ann.json.corrupt-");
    }
    EXPECT_EQ(kept, 1);
}

TEST_F(ServicesTest, NumbersOutOfRangeInAPlayerRecordReadAsTheirStartWithOneLineEach) {
    Run("device", Platform_Android_Googleplay, "ann");
    // The identifiers are taken from the code under test so that the written record names the very
    // entries the service will look up.
    const std::string fan = zoAchievements::GetGooglePlayID(zoAchievements::ach_corvel_fan);
    const std::string board = Client().GetDefinition().LeaderboardId;
    // Well-formed JSON whose steps, percent and score lie far outside the range of an int. Each of
    // the three is replaced on its own, which accounts for the three error lines below.
    WriteFile(Client().PlayerFilePath("ann"),
              R"({"achievements": {")" + fan + R"(": {"steps": 1e300, "percent": 1e300, "unlocked": false}},
                  "scores": {")" +
                  board + R"(": -1e300}, "savedGamesSeen": {}})");
    engine::LogCapture log;
    const GameServiceAchievement read = Find(services->GetAchievements(), zoAchievements::ach_corvel_fan);
    EXPECT_EQ(read.Steps, 0);
    EXPECT_FALSE(read.Unlocked);
    // Progress is held to its range rather than to an exact value.
    EXPECT_GE(read.Progress, 0.0);
    EXPECT_LE(read.Progress, 1.0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    // The record itself is kept and counts on from there.
    services->UpdatePuzzleSolvedAchievements(2);
    EXPECT_EQ(Find(services->GetAchievements(), zoAchievements::ach_corvel_fan).Steps, 2);
    const std::vector<GameServiceLeaderboardEntry> entries = services->GetLeaderboard();
    ASSERT_EQ(entries.size(), 1u);
    // A score's start is the lowest int, not zero, so any first report is at least as high. The
    // solve above adds steps but leaves the score alone.
    EXPECT_EQ(entries[0].Score, std::numeric_limits<int>::min());
}

TEST_F(ServicesTest, PlayerSessionAndCloudFilesTooLargeAreKeptAsideUnread) {
    Run("device", Platform_Android_Googleplay, "ann");
    SetTotals(500, 20, 3);
    // Saving first creates the player's cloud record, so the file overwritten below is one the
    // service really uses.
    services->SaveToCloud();
    ASSERT_TRUE(std::filesystem::exists(CloudRecordPath("ann")));
    // Each one well formed, so only its size is at fault: a record padded with spaces.
    const std::string padding(2u << 20, ' ');
    // These values are higher than the device's 500, 20 and 3, so reading the file despite its
    // size would show up in the totals.
    WriteFile(CloudRecordPath("ann"), R"({"HighScore": 900, "NumStars": 40, "NumHints": 5})" + padding);
    WriteFile(Client().PlayerFilePath("ann"),
              R"({"achievements": {}, "scores": {}, "savedGamesSeen": {}})" + padding);
    engine::LogCapture log;
    // A restart without a player name: the remembered session signs "ann" in, and the oversized
    // files are met on the way.
    Run("device", Platform_Android_Googleplay);
    EXPECT_EQ(GetTotals(), (Totals{500, 20, 3})) << "the oversized cloud record is not taken over";
    EXPECT_TRUE(services->IsLoggedIn());
    for (const std::filesystem::path& file : {Client().PlayerFilePath("ann"), CloudRecordPath("ann")}) {
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            if (entry.path().filename().string().starts_with(file.filename().string() + ".corrupt-")) {
                ++kept;
                // The padding alone is 2 MiB and the JSON comes on top, so a copy larger than that
                // has not been cut short.
                EXPECT_GT(entry.file_size(), 2u << 20) << "the bytes survive";
            }
        }
        EXPECT_EQ(kept, 1) << file;
        // Either no new file was written yet, which counts as size 0, or the new one is small; in
        // both cases the oversized file is gone from its place.
        EXPECT_LT(std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0, 1u << 20) << file;
    }
    EXPECT_TRUE(testsupport::HasLineContaining(log, engine::LogLevel::Error, "file too large"));
}

// The state lists Google Play, iOS Game Center and signed in, in that order. With neither service
// the signed-in flag changes nothing, as the last two rows show.
TEST(GameServiceButtonsTest, MainMenuButtonsAndSlotsByServiceAndSignIn) {
    using B = GameServiceButton;
    const struct {
        GameServiceButtonState state;
        std::vector<B> shown;
        std::array<bool, 5> slots;
    } rows[] = {
        {{true, false, false}, {B::GPGS_LOGIN}, {1, 1, 0, 0, 1}},
        {{true, false, true}, {B::GPGS_LOGOUT, B::GPGS_ACHIEVMENTS, B::GPGS_LEADERBOARDS}, {1, 1, 1, 1, 1}},
        {{false, true, false}, {B::IOSGC_LOGIN}, {1, 1, 0, 0, 1}},
        {{false, true, true}, {B::IOSGC_ACHIEVMENTS, B::IOSGC_LEADERBOARDS}, {1, 1, 0, 1, 1}},
        {{false, false, false}, {}, {1, 1, 0, 0, 0}},
        {{false, false, true}, {}, {1, 1, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        std::vector<B> shown;
        // Goes through the enumerators by value, so it relies on IOSGC_LEADERBOARDS being the last
        // one; a button added after it would go untested. The expected lists must be in enumerator
        // order, because `shown` is filled in that order.
        for (int b = 0; b <= static_cast<int>(B::IOSGC_LEADERBOARDS); ++b) {
            if (GameServiceButtons::NeedsButton(static_cast<B>(b), row.state)) {
                shown.push_back(static_cast<B>(b));
            }
        }
        EXPECT_EQ(shown, row.shown) << row.state.IsGPGS << row.state.IsIOSGC << row.state.IsLoggedIn;
        EXPECT_EQ(GameServiceButtons::MainMenuSlots(row.state), row.slots);
    }
    // During play just the fourth slot depends on the argument.
    EXPECT_EQ(GameServiceButtons::GameplaySlots(true), (std::array<bool, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(GameServiceButtons::GameplaySlots(false), (std::array<bool, 5>{1, 1, 1, 0, 1}));
}

TEST_F(ServicesTest, TheManagerAnswersTheButtonQueryForItsEditionAndSignIn) {
    Run("device", Platform_Android_Googleplay);
    EXPECT_TRUE(services->NeedsButton(GameServiceButton::GPGS_LOGIN));
    EXPECT_FALSE(services->NeedsButton(GameServiceButton::IOSGC_LOGIN));
    ui.answer = "ann";
    // Start-up may already have refreshed the bar, so the sign-in is measured against the count
    // just before it.
    const int before = barRefreshes;
    services->SignIn();
    EXPECT_GT(barRefreshes, before);
    EXPECT_FALSE(services->NeedsButton(GameServiceButton::GPGS_LOGIN));
    EXPECT_TRUE(services->NeedsButton(GameServiceButton::GPGS_LEADERBOARDS));
    // The Mac edition does sign in, but IsIOSGCEnabled is false for it, so neither group of
    // buttons applies.
    Run("mac", Playform_Standalone_MacStore, "ann");
    for (int b = 0; b <= static_cast<int>(GameServiceButton::IOSGC_LEADERBOARDS); ++b) {
        EXPECT_FALSE(services->NeedsButton(static_cast<GameServiceButton>(b)))
            << "the Mac edition shows none";
    }
    Run("phone", Platform_iOS, "ann");
    EXPECT_TRUE(services->NeedsButton(GameServiceButton::IOSGC_ACHIEVMENTS));
}

} // namespace
} // namespace servicestest
