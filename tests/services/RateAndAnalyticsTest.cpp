// Rating prompts at exact counts, at most once each; analytics events as JSON lines.
#include "support/GameFlowTestScene.h"

#include "framework/zoPrefs.h"

namespace gameflowtest {
namespace {

using RateAndAnalyticsTest = GameFlowTest;

// Counts over the whole list of popups shown so far, so callers compare with a running total, not
// with the result of the last call.
int RatePopupsShown(const zoMenuController& menus) {
    return static_cast<int>(
        std::count(menus.ShownPopups.begin(), menus.ShownPopups.end(), zoPopupType::RATE_APP_POPUP));
}

TEST_F(RateAndAnalyticsTest, PromptsAtExactlyTheirCountsAndOnlyOnce) {
    // The rows run in order on one fixture and share its flags. The second 25 and the second 252
    // give no prompt because the first already set the flag; 24 and 251 show that nothing opens a
    // solve early.
    const struct {
        int uniqueSolves;
        bool prompts;
    } rows[] = {{24, false},  {25, true},  {25, false},  {26, false},
                {251, false}, {252, true}, {252, false}, {253, false}};
    int expectedPrompts = 0;
    for (const auto& row : rows) {
        zoPrefs::SetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, row.uniqueSolves);
        EXPECT_EQ(rating->RateOnPuzzleStarted(), row.prompts) << row.uniqueSolves;
        // Adds 1 for a row that prompts and 0 otherwise, so a popup opened on a wrong row fails at
        // that row.
        expectedPrompts += row.prompts;
        EXPECT_EQ(RatePopupsShown(*menus), expectedPrompts);
    }
    EXPECT_TRUE(zoPrefs::GetBool(zoPrefs::RATE_PROMPT_1_SHOWN));
    EXPECT_TRUE(zoPrefs::GetBool(zoPrefs::RATE_PROMPT_2_SHOWN));
}

TEST_F(RateAndAnalyticsTest, TheSecondPromptOpensEvenWithoutTheFirst) {
    zoPrefs::SetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, 252);
    EXPECT_TRUE(rating->RateOnPuzzleStarted());
    // Passing straight to 252 opens the second prompt alone: the first is not made up for, and its
    // flag stays unset.
    EXPECT_FALSE(zoPrefs::GetBool(zoPrefs::RATE_PROMPT_1_SHOWN));
}

TEST_F(RateAndAnalyticsTest, PromptsAtFourCompletedWorldsOnce) {
    const struct {
        int areas;
        bool prompts;
    } rows[] = {{3, false}, {4, true}, {4, false}, {5, false}};
    for (const auto& row : rows) {
        zoPrefs::SetInt(zoPrefs::NUM_AREAS_COMPLETED, row.areas);
        EXPECT_EQ(rating->RateOnAreaCompleted(), row.prompts) << row.areas;
    }
    EXPECT_EQ(RatePopupsShown(*menus), 1);
    // The flag is durable.
    engine::SettingsStore::Reload();
    EXPECT_TRUE(zoPrefs::GetBool(zoPrefs::RATE_PROMPT_3_SHOWN));
}

// The two solves finish the world, and the second one sets off the completion events.
TEST_F(RateAndAnalyticsTest, CompletingARevealedWorldSendsItsEvents) {
    gameData->GetUserGameData().UnlockWorld("full_5_1");
    gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("full_5_1", 0), 5);
    gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("full_5_1", 1), 5);
    const std::vector<nlohmann::json> lines = AnalyticsLines();
    std::vector<std::string> names;
    for (const auto& line : lines) {
        names.push_back(line["name"]);
        // A trailing Z marks a UTC time in ISO 8601.
        EXPECT_TRUE(line["time"].get<std::string>().ends_with("Z"));
    }
    // The order matters: the completion events of the second solve come before its own
    // solved_standard, the specific one ahead of area_complete_any.
    const std::vector<std::string> expected{"solved_standard", "area_complete_revealed", "area_complete_any",
                                            "solved_standard"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(lines[1]["parameters"], (nlohmann::json{{"worldID", "full_5_1"}}));
    EXPECT_EQ(lines[2]["parameters"], (nlohmann::json{{"worldID", "full_5_1"}}));
}

TEST_F(RateAndAnalyticsTest, WorldCompletionEventsByIdentifier) {
    // "normal_tutorial" must count as a tutorial although it also starts with "normal_", and
    // "bonus", which fits no kind, sends just the general event.
    const struct {
        std::string world;
        std::vector<std::string> names;
    } rows[] = {
        {"tutorial", {"tutorial_complete", "area_complete_any"}},
        {"normal_tutorial", {"tutorial_complete", "area_complete_any"}},
        {"normal_3_1", {"area_complete_normal", "area_complete_any"}},
        {"hidden_5", {"area_complete_hidden", "area_complete_any"}},
        {"bonus", {"area_complete_any"}},
    };
    for (const auto& row : rows) {
        // Events are appended to one file, so it is removed to leave each row with its own lines.
        std::filesystem::remove(zoAnalytics::EventFilePath());
        analytics->AreaCompleted(row.world);
        std::vector<std::string> names;
        for (const auto& line : AnalyticsLines()) {
            names.push_back(line["name"]);
        }
        EXPECT_EQ(names, row.names) << row.world;
    }
}

// The first solve raises the unique count from 99 to 100 and sends the milestone. Solving the same
// level again leaves the count at 100, so the milestone goes out a second time, followed by the
// repeat event.
TEST_F(RateAndAnalyticsTest, TheHundredthSolveAndTheRepeatAtAMilestone) {
    gameData->GetUserGameData().UnlockWorld("normal_3_1");
    zoPrefs::SetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, 99);
    gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("normal_3_1", 0), 5);
    gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("normal_3_1", 0), 5);
    const std::vector<nlohmann::json> lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 4u);
    // The number is sent twice, once inside a text and once as a plain number.
    const nlohmann::json milestone{{"num_string", "num = 100"}, {"num_num", 100}};
    EXPECT_EQ(lines[0]["name"], "num_puzzles_solved");
    EXPECT_EQ(lines[0]["parameters"], milestone);
    EXPECT_EQ(lines[1]["name"], "solved_standard");
    EXPECT_EQ(lines[2]["name"], "num_puzzles_solved");
    EXPECT_EQ(lines[2]["parameters"], milestone);
    EXPECT_EQ(lines[3]["name"], "solved_standard_repeat");
    EXPECT_EQ(lines[3]["parameters"], (nlohmann::json{{"worldID", "normal_3_1"}}));
}

TEST_F(RateAndAnalyticsTest, RandomAndDailySolvesSendTheirIndex) {
    gameplay->InitDailyPuzzle(2);
    gameData->UpdateUserData_PuzzleComplete(PuzzleId::Daily(2), 10);
    // Set before the random level is started, so that its index is 7 and agrees with the
    // identifier completed below.
    zoPrefs::SetInt(zoPrefs::NUM_RANDOM_LEVELS_SOLVED, 7);
    gameplay->InitRandomLevel();
    gameData->UpdateUserData_PuzzleComplete(PuzzleId::Random(7), 10);
    const std::vector<nlohmann::json> lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "solved_daily_puzzle");
    EXPECT_EQ(lines[0]["parameters"], (nlohmann::json{{"index_string", "index_2"}, {"index_num", 2}}));
    EXPECT_EQ(lines[1]["name"], "solved_random_puzzle");
    EXPECT_EQ(lines[1]["parameters"], (nlohmann::json{{"index_string", "index_7"}, {"index_num", 7}}));
    EXPECT_EQ(gameData->GetUserGameData().NumStars, 2);
    // Two puzzles were solved, but the random one does not count as a daily.
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_DAILY_PUZZLES_SOLVED), 1);
}

TEST_F(RateAndAnalyticsTest, LanguageEvents) {
    analytics->InitialLanguageSet("PT_BR", "Portuguese");
    analytics->LanguageChanged("PT_BR", "EN");
    const std::vector<nlohmann::json> lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["parameters"],
              (nlohmann::json{{"app_language", "PT_BR"}, {"device_language", "Portuguese"}}));
    // LanguageChanged takes the old language first and the new one second.
    EXPECT_EQ(lines[1]["parameters"], (nlohmann::json{{"new_language", "EN"}, {"old_language", "PT_BR"}}));
}

} // namespace
} // namespace gameflowtest

namespace gameflowtest {
namespace {

// Another analytics service is one back end: the events reach it, and our file is not written.
class RecordingAnalytics : public IAnalyticsBackend {
  public:
    // Keeps a reference, not a copy, so the vector must outlive every event sent through this back
    // end.
    explicit RecordingAnalytics(std::vector<std::string>& names) : _names(names) {}
    // Builds a string from the view, so the stored name does not depend on the sender's buffer.
    // The parameters are dropped.
    void Send(std::string_view name, const Parameters&) override { _names.emplace_back(name); }

  private:
    std::vector<std::string>& _names;
};

TEST_F(RateAndAnalyticsTest, AnotherBackEndReceivesTheEventsInPlaceOfTheFile) {
    std::vector<std::string> names;
    // Ownership of the back end passes to the analytics object, while `names` stays with the test,
    // which can therefore read it directly.
    analytics->SetBackend(std::make_unique<RecordingAnalytics>(names));
    gameData->GetUserGameData().UnlockWorld("full_5_1");
    gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("full_5_1", 0), 5);
    gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("full_5_1", 1), 5);
    EXPECT_EQ(names, (std::vector<std::string>{"solved_standard", "area_complete_revealed",
                                               "area_complete_any", "solved_standard"}));
    EXPECT_TRUE(AnalyticsLines().empty());
    // A null back end brings the file back. It also keeps later events away from `names`, which
    // ends with this test body, before the fixture does.
    analytics->SetBackend(nullptr);
    analytics->SendEvent("back_to_the_file");
    // Just the new event is in the file: those that went to the other back end are not written
    // afterwards.
    ASSERT_EQ(AnalyticsLines().size(), 1u);
}

} // namespace
} // namespace gameflowtest
