// The daily puzzles menu on the game's scene with the wall clock set by the test: the four buttons
// and their states, the countdown, and the day change when the menu opens or stays open past
// midnight.
#include "MenuSceneFixture.h"

#include "app/LanguageStart.h"

#include <fstream>

#include "engine/base/Clock.h"
#include "framework/Utils.h"
#include "game/DailyPuzzleDay.h"
#include "game/GeneratedPuzzles.h"
#include "puzzle/rules/LevelFile.h"
#include "ui/UI_DailyPuzzleButton.h"
#include "ui/UI_DailyPuzzlesMenu.h"

using namespace uitest;

namespace {

using namespace std::chrono;
using engine::Clock;

// Drives the daily puzzles menu through its messages and button clicks, then reads back its
// labels, alphas, preferences and level files. Two things decide what the menu shows: the date
// from a manual clock shared with the engine, and the stored day number with its four solved
// flags. A test therefore writes the preferences first and opens the menu afterwards, since
// opening compares the stored day with the clock and may clear the flags. Later clock changes show
// up after enough frames have run for the menu's periodic refresh.
constexpr year_month_day kDay = 2027y / July / 8;
constexpr year_month_day kNextDay = 2027y / July / 9;

// Turns a calendar date into the integer kept under LAST_DAILY_PUZZLE_DAY_VALUE, which also
// selects the day's puzzles in the generator. The chrono types convert to numbers only explicitly,
// and month and day only to unsigned, hence the double casts.
int DayNumber(year_month_day date) {
    return zo::Utils::DayAsInt(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                               static_cast<int>(unsigned(date.day())));
}

class DailyPuzzlesMenuTest : public MenuSceneTest {
  protected:
    // The manual clock goes in before the base SetUp, so that the scene is already built on the
    // test's date. The language starts last, once the scene exists.
    void SetUp() override {
        clock = std::make_shared<Clock::ManualSource>(Clock::At(kDay, 22, 30, 0));
        Clock::SetSource(clock);
        MenuSceneTest::SetUp();
        app::StartLanguage({});
    }
    // The scene goes first, while the manual clock is still installed; then the source is cleared
    // so that the test's date does not carry over into the next test.
    void TearDown() override {
        MenuSceneTest::TearDown();
        Clock::SetSource(nullptr);
    }
    UI_DailyPuzzlesMenu& Menu() const { return *game->screens.dailyPuzzles; }
    // at() throws on an index outside the list, so a missing button ends the test instead of
    // reading past the end.
    UI_DailyPuzzleButton& Button(int i) const { return *Menu().Buttons().at(static_cast<size_t>(i)).Get(); }
    std::string Timer() const { return Menu().TimerText->text; }
    std::filesystem::path DataFile(int size) const {
        return engine::DataFolder::Path() / (GeneratedPuzzles::DailyLevelName(size) + ".json");
    }
    // Long frames: the menu's 30-second refresh without drawing 1800 frames.
    void WaitForRefresh() {
        // 121 steps of 0.25 s make 30.25 s, just past the 30-second refresh; 120 steps would land
        // right on it.
        for (int i = 0; i < 121; ++i) {
            engine->Step(0.25f);
        }
    }
    // The 0.7 s let the menu's slide finish. A failed ASSERT here returns from this helper and not
    // from the calling test, which carries on.
    void Open() {
        Messenger().OnDailyPuzzlesSelected();
        StepSeconds(0.7f);
        ASSERT_EQ(Current(), zoMenuType::DAILY_PUZZLES_MENU);
        ASSERT_EQ(Menu().Buttons().size(), 4u);
    }
    void ExpectStates(std::array<bool, 4> complete) const {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const UI_DailyPuzzleButton& b = Button(i);
            // A solved daily is dimmed to 0.3 and an open one stands at 0.8, for both the back
            // image and the name.
            const float a = complete[static_cast<size_t>(i)] ? 0.3f : 0.8f;
            EXPECT_EQ(b.IsShownComplete(), complete[static_cast<size_t>(i)]);
            EXPECT_EQ(b.CompleteContainer->activeSelf(), complete[static_cast<size_t>(i)]);
            EXPECT_EQ(b.AvailableContainer->activeSelf(), !complete[static_cast<size_t>(i)]);
            EXPECT_FLOAT_EQ(b.ButtonBackImage->color.a, a);
            EXPECT_FLOAT_EQ(b.WorldNameText->color.a, a);
        }
    }

    // Kept by the fixture so that a test can move the time after the source has been installed.
    std::shared_ptr<Clock::ManualSource> clock;
};

TEST_F(DailyPuzzlesMenuTest, ShowsTheFourSizesTheirStatesAndTheCountdown) {
    // Storing today's number makes this opening no day change, so the solved flag set next
    // survives it.
    zoPrefs::SetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE, DayNumber(kDay));
    // The preference names count from 1 and the buttons from 0, so this flag belongs to Button(2).
    zoPrefs::SetBool(zoPrefs::DAILY_PUZZLE_3_COMPLETE, true);
    Open();
    const char* names[] = {"Small", "Medium", "Large", "Huge"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Button(i).WorldNameText->text, names[i]);
        // Each button has five image slots and uses the one after its own index: button 0 shows
        // image 1 and button 3 shows image 4. An empty slot counts as not shown.
        for (int image = 0; image < 5; ++image) {
            EXPECT_EQ(Button(i).SizeImages[static_cast<size_t>(image)].Get() != nullptr &&
                          Button(i).SizeImages[static_cast<size_t>(image)]->activeSelf(),
                      image == i + 1);
        }
    }
    ExpectStates({false, false, true, false});
    // At 22:30:00 there are 90 minutes to midnight, and the label reads one more than the whole
    // minutes left: 91, or 1 h 31 min.
    EXPECT_EQ(Timer(), "New puzzles in 1 h 31 min");
    // The buttons sit inside the menu, one under the other, none cut off.
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(Button(i).GetComponent<engine::RectTransform>()->rect().height, 40.0f) << i;
    }

    // A solved puzzle ignores taps; another starts.
    Button(2).ButtonComponent->onClick.Invoke();
    StepSeconds(0.4f);
    EXPECT_EQ(Current(), zoMenuType::DAILY_PUZZLES_MENU);
    Button(1).ButtonComponent->onClick.Invoke();
    // The choice is stored during the click itself, before a frame has run; the menu change is
    // checked after the slide.
    EXPECT_TRUE(game->state->NextPuzzle.IsDaily);
    EXPECT_EQ(game->state->NextPuzzle.Index, 1);
    StepSeconds(0.7f);
    EXPECT_EQ(Current(), zoMenuType::GAMEPLAY_MENU);
    // The level name holds the size counted from 1 and then from 0, so index 1 gives 2_1.
    EXPECT_EQ(game->gameplay->GetLevelFilename(), "daily_puzzle_2_1");
}

TEST_F(DailyPuzzlesMenuTest, AButtonNumberOutsideTheFourIsLoggedAndShowsNoSize) {
    zoPrefs::SetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE, DayNumber(kDay));
    zoPrefs::SetBool(zoPrefs::DAILY_PUZZLE_1_COMPLETE, true);
    Open();
    engine::LogCapture log;
    // Valid numbers are 0 to 3, so 4 is the first one outside.
    Button(0).Init(4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid buttenID/size for daily button"));
    for (const auto& image : Button(0).SizeImages) {
        EXPECT_FALSE(image.Get() != nullptr && image->activeSelf());
    }
    EXPECT_EQ(Button(0).WorldNameText->text, "Small") << "the name is left as it was";
    // The flag for this button was set above, so it was shown solved before the call; a refused
    // number also puts it back to the unsolved look.
    EXPECT_FALSE(Button(0).IsShownComplete());
    EXPECT_FLOAT_EQ(Button(0).ButtonBackImage->color.a, 0.8f);
}

TEST_F(DailyPuzzlesMenuTest, OpeningOnANewDayClearsTheOldDayAndMakesTheNewPuzzles) {
    // Yesterday: one solved, one half drawn and left.
    zoPrefs::SetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE, DayNumber(kDay) - 1);
    zoPrefs::SetBool(zoPrefs::DAILY_PUZZLE_1_COMPLETE, true);
    const GameGridData yesterday = GeneratedPuzzles::GenerateDailyPuzzleForDay(DayNumber(kDay) - 1, 3);
    ASSERT_TRUE(SaveLevelFile(yesterday, DataFile(3).string()));
    {
        // The inner block closes the stream, so the save is on disk before the menu opens and
        // looks for old files.
        std::ofstream save(engine::DataFolder::Path() / (GeneratedPuzzles::DailyLevelName(3) + ".jsonsav"));
        save << R"({"FilledSideIndexes":[0,1],"HintedSideIndexes":[]})";
    }

    Open();
    ExpectStates({false, false, false, false});
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE), DayNumber(kDay));
    EXPECT_FALSE(std::filesystem::exists(engine::DataFolder::Path() / "daily_puzzle_4_3.jsonsav"));
    for (int size = 0; size < 4; ++size) {
        const std::optional<GameGridData> made = LoadLevelFile(DataFile(size).string());
        ASSERT_TRUE(made.has_value()) << size;
        // The generator gives the same puzzle for the same day and size, so a second call serves
        // as the expected value for the file.
        EXPECT_EQ(*made, GeneratedPuzzles::GenerateDailyPuzzleForDay(DayNumber(kDay), size)) << size;
    }
}

TEST_F(DailyPuzzlesMenuTest, LeftOpenPastMidnightTheNextRefreshChangesTheDay) {
    zoPrefs::SetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE, DayNumber(kDay));
    zoPrefs::SetBool(zoPrefs::DAILY_PUZZLE_4_COMPLETE, true);
    clock->Set(Clock::At(kDay, 23, 57, 0));
    Open();
    ExpectStates({false, false, false, true});
    EXPECT_EQ(Timer(), "New puzzles in 0 h 4 min");

    // 23:59:59: one minute to go, and today's solved daily is still solved.
    clock->Set(Clock::At(kDay, 23, 59, 59));
    // At 23:59:59 no whole minute is left, and the one added keeps the label at 1 instead of 0.
    WaitForRefresh();
    EXPECT_EQ(Timer(), "New puzzles in 0 h 1 min");
    ExpectStates({false, false, false, true});
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE), DayNumber(kDay));

    // Twenty seconds into the new day 1439 whole minutes remain; with the one added that is 1440,
    // shown as 24 h 0 min.
    clock->Set(Clock::At(kNextDay, 0, 0, 20));
    WaitForRefresh();
    EXPECT_EQ(Timer(), "New puzzles in 24 h 0 min");
    ExpectStates({false, false, false, false});
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE), DayNumber(kNextDay));
    const std::optional<GameGridData> made = LoadLevelFile(DataFile(0).string());
    ASSERT_TRUE(made.has_value());
    // The file for size 0 must now match the new day's puzzle, so the refresh rewrites the levels
    // as well as the flags.
    EXPECT_EQ(*made, GeneratedPuzzles::GenerateDailyPuzzleForDay(DayNumber(kNextDay), 0));
}

} // namespace
