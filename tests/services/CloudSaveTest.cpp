// The cloud save over the local back end: two installations (two data folders) sharing one cloud
// folder; the better record wins at sign-in and in a conflict; a malformed record is refused and
// kept aside; the record's stored form.
#include "services/ServicesScene.h"

#include "engine/base/Log.h"
#include "services/CloudSaveRecord.h"
#include "services/PlatformGameService_GPGS.h"

namespace servicestest {
namespace {

using zoGlobal::Platform_Android_Googleplay;

using CloudSaveTest = ServicesTest;

TEST_F(CloudSaveTest, ASecondInstallationTakesOverTheFirstsBetterTotals) {
    Run("first", Platform_Android_Googleplay, "ann");
    SetTotals(5000, 40, 2);
    services->SaveToCloud();
    EXPECT_EQ(ReadFile(CloudRecordPath("ann")), R"({"HighScore":5000,"NumStars":40,"NumHints":2})");

    // Higher stars and hints do not matter: the points decide.
    Run("second", Platform_Android_Googleplay);
    SetTotals(4000, 90, 30);
    ui.answer = "ann";
    services->SignIn();
    EXPECT_EQ(GetTotals(), (Totals{5000, 40, 2}));
    EXPECT_EQ(menuRefreshes, 1);
    // Taken over for good, and reported to the leaderboard at the sign-in.
    Run("second", Platform_Android_Googleplay);
    EXPECT_EQ(GetTotals(), (Totals{5000, 40, 2}));
    EXPECT_EQ(services->GetLeaderboard().front().Score, 5000);
}

TEST_F(CloudSaveTest, AWorseOrEqualCloudRecordNeverLowersTheTotals) {
    Run("first", Platform_Android_Googleplay, "ann");
    SetTotals(300, 5, 5);
    services->SaveToCloud();
    for (const int points : {300, 900}) {
        Run("second", Platform_Android_Googleplay);
        SetTotals(points, 1, 1);
        ui.answer = "ann";
        services->SignIn();
        EXPECT_EQ(GetTotals(), (Totals{points, 1, 1})) << points;
        EXPECT_EQ(menuRefreshes, 0);
        services->SignOut();
    }
}

TEST_F(CloudSaveTest, AWorseInstallationNeverOverwritesABetterCloudRecord) {
    Run("device", Platform_Android_Googleplay, "ann");
    SetTotals(100, 1, 1);
    services->SaveToCloud();
    // Another installation saves better totals while this one plays on with its own.
    const std::string other = R"({"HighScore":5000,"NumStars":9,"NumHints":9})";
    WriteFile(CloudRecordPath("ann"), other);
    SetTotals(200, 1, 1);
    services->SaveToCloud();
    EXPECT_EQ(ReadFile(CloudRecordPath("ann")), other);
    // Settling the conflict leaves the device's totals alone; the next sign-in takes them over.
    EXPECT_EQ(GetTotals(), (Totals{200, 1, 1}));

    // A tie keeps the stored record too.
    const std::string tie = R"({"HighScore":200,"NumStars":50,"NumHints":50})";
    WriteFile(CloudRecordPath("ann"), tie);
    services->SaveToCloud();
    EXPECT_EQ(ReadFile(CloudRecordPath("ann")), tie);

    // Better totals win the conflict, and once this installation has seen the stored record its
    // saves simply replace it.
    SetTotals(6000, 2, 2);
    WriteFile(CloudRecordPath("ann"), other);
    services->SaveToCloud();
    EXPECT_EQ(ReadFile(CloudRecordPath("ann")), R"({"HighScore":6000,"NumStars":2,"NumHints":2})");
    SetTotals(6000, 1, 0); // stars and hints spent: a tie, which would lose a conflict
    services->SaveToCloud();
    EXPECT_EQ(ReadFile(CloudRecordPath("ann")), R"({"HighScore":6000,"NumStars":1,"NumHints":0})");
}

TEST_F(CloudSaveTest, NothingIsWrittenWhileSignedOutOrForTheSteamEdition) {
    Run("device", Platform_Android_Googleplay);
    SetTotals(100, 1, 1);
    services->SaveToCloud();
    Run("steam", zoGlobal::Platform_Standalone_Steam, "ann");
    services->SaveToCloud();
    EXPECT_FALSE(std::filesystem::exists(cloud));
}

TEST_F(CloudSaveTest, AnEmptySavedGameChangesNothingButCountsAsLoaded) {
    WriteFile(CloudRecordPath("ann"), "");
    Run("device", Platform_Android_Googleplay, "ann");
    auto& gpgs = static_cast<PlatformGameService_GPGS&>(services->GameService());
    EXPECT_TRUE(gpgs.IsCloudDataLoaded());
    EXPECT_EQ(GetTotals(), (Totals{0, 0, UserGameData::StartingHints}));
    services->SignOut();
    EXPECT_FALSE(gpgs.IsCloudDataLoaded());
}

TEST_F(CloudSaveTest, AMalformedRecordIsRefusedKeptAsideAndThenReplaced) {
    const char* records[] = {
        "{\"HighScore\": 9000, \"NumStars\": ",
        "[9000]",
        "{\"HighScore\": \"9000\"}",
        "{\"HighScore\": -9000}",
        "{\"HighScore\": 9000.5}",
        "{\"HighScore\": 99999999999}",
        "{\"HighScore\": 9000, \"NumStars\": \"\xC3\xA9\"}",
    };
    for (const char* record : records) {
        std::filesystem::remove_all(cloud);
        WriteFile(CloudRecordPath("ann"), record);
        Run("device", Platform_Android_Googleplay);
        SetTotals(50, 2, 2);
        engine::LogCapture log;
        ui.answer = "ann";
        services->SignIn();
        EXPECT_EQ(GetTotals(), (Totals{50, 2, 2})) << record;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << record;
        const bool explained =
            std::any_of(log.Lines().begin(), log.Lines().end(), [](const engine::LogLine& line) {
                return line.level == engine::LogLevel::Error &&
                       line.text.find("malformed cloud save record, the device keeps its totals") !=
                           std::string::npos;
            });
        EXPECT_TRUE(explained) << record;
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(CloudRecordPath("ann").parent_path())) {
            kept += entry.path().filename().string().starts_with("corvelCloudSave.corrupt-");
        }
        EXPECT_EQ(kept, 1) << record;
        services->SaveToCloud();
        EXPECT_EQ(ReadFile(CloudRecordPath("ann")), R"({"HighScore":50,"NumStars":2,"NumHints":2})");
        services->SignOut();
    }
}

TEST(CloudSaveRecordTest, StoredFormAndTheBetterRule) {
    std::string why;
    const struct {
        const char* bytes;
        zoCloudSave expected;
    } rows[] = {
        {R"({"HighScore":5,"NumStars":6,"NumHints":7})", {5, 6, 7}},
        {R"({"NumHints":7})", {0, 0, 7}},
        {R"({"HighScore":5,"Extra":"x","NumStars":6})", {5, 6, 0}},
        {R"({})", {0, 0, 0}},
    };
    for (const auto& row : rows) {
        const std::optional<zoCloudSave> parsed = CloudSaveRecord::Parse(row.bytes, why);
        ASSERT_TRUE(parsed) << row.bytes << " " << why;
        EXPECT_EQ(parsed->HighScore, row.expected.HighScore);
        EXPECT_EQ(parsed->NumStars, row.expected.NumStars);
        EXPECT_EQ(parsed->NumHints, row.expected.NumHints);
    }
    EXPECT_EQ(CloudSaveRecord::ToBytes({2147483647, 0, 25}),
              R"({"HighScore":2147483647,"NumStars":0,"NumHints":25})");
    EXPECT_TRUE(CloudSaveRecord::IsBetterThan({5000, 0, 0}, {4000, 99, 99}));
    EXPECT_FALSE(CloudSaveRecord::IsBetterThan({300, 9, 9}, {300, 0, 0}));
}

// The conflict rule on its own: the unmerged version only when it is strictly better.
TEST_F(CloudSaveTest, ConflictsChooseTheStoredVersionUnlessTheOtherIsBetter) {
    Run("device", Platform_Android_Googleplay, "ann");
    auto& gpgs = static_cast<PlatformGameService_GPGS&>(services->GameService());
    struct Chooser : ISavedGameConflictResolver {
        void ChooseMetadata(const SavedGameMetadata& game) override { chosen = game.Version; }
        std::string chosen;
    };
    const SavedGameMetadata stored{"corvelCloudSave", true, "stored"};
    const SavedGameMetadata unmerged{"corvelCloudSave", true, "unmerged"};
    const struct {
        const char* storedData;
        const char* unmergedData;
        const char* chosen;
    } rows[] = {
        {R"({"HighScore":300})", R"({"HighScore":300})", "stored"},
        {R"({"HighScore":300})", R"({"HighScore":301})", "unmerged"},
        {R"({"HighScore":301})", R"({"HighScore":300})", "stored"},
        {"", R"({"HighScore":1})", "unmerged"},
        {R"({"HighScore":1})", "", "stored"},
    };
    for (const auto& row : rows) {
        Chooser chooser;
        gpgs.ResolveConflictCallback(chooser, stored, row.storedData, unmerged, row.unmergedData);
        EXPECT_EQ(chooser.chosen, row.chosen) << row.storedData << " / " << row.unmergedData;
    }
}

} // namespace
} // namespace servicestest
