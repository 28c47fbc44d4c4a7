// The daily puzzles' day change and countdown with the wall clock set by the test: the old day's
// files, saves and flags go, the new day's four puzzles are made, and the countdown counts to 00:01.
#include "support/GameFlowTestScene.h"

#include "engine/base/Clock.h"
#include "framework/zoPrefs.h"
#include "framework/zoSaveGameSystemJSON.h"
#include "game/DailyPuzzleDay.h"
#include "game/GeneratedPuzzles.h"
#include "puzzle/rules/LevelFile.h"

namespace gameflowtest {
namespace {

using namespace std::chrono;
using engine::Clock;

// Fixed so that the outcome does not depend on the date of the run; the tests move the clock from
// here to later hours and to March 15.
constexpr year_month_day kDay = 2027y / March / 14;

class DailyPuzzleDayTest : public GameFlowTest {
  protected:
    // The base fixture goes first, then any pinned day number is released, since a pinned day
    // would stay put while the clock moves. The source is shared with the member below, so a test
    // changes the time the game sees through clock->Set.
    void SetUp() override {
        GameFlowTest::SetUp();
        zo::Utils::SetTodayForTests(std::nullopt);
        clock = std::make_shared<Clock::ManualSource>(Clock::At(kDay, 9, 0, 0));
        Clock::SetSource(clock);
    }
    // Takes the manual source away before the base cleans up, so that no later test runs on this
    // one's frozen time.
    void TearDown() override {
        Clock::SetSource(nullptr);
        GameFlowTest::TearDown();
    }

    // The calendar types convert to unsigned only explicitly, and DayAsInt takes ints, hence the
    // double casts.
    static int DayNumber(year_month_day date) {
        return zo::Utils::DayAsInt(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                                   static_cast<int>(unsigned(date.day())));
    }
    // Reads the puzzle back from the data folder and not from the running game, so the tests see
    // what was really written. The result is empty when no level could be loaded.
    std::optional<GameGridData> PuzzleFile(int size) const {
        return LoadLevelFile((DataPath() / (GeneratedPuzzles::DailyLevelName(size) + ".json")).string());
    }
    // Plays each daily a little (a file and a progress save each) and solves the first.
    void PlayEveryDailyAndSolveTheFirst() {
        // Leaves the first daily open and solved, the others started and saved. The assertion at
        // the end returns only from this helper, so a calling test would still go on after it
        // fails.
        menus->ShowMenu(zoMenuType::GAMEPLAY_MENU);
        for (int size = 0; size < GeneratedPuzzles::NumDailyPuzzles; ++size) {
            gameplay->InitDailyPuzzle(size);
            Toggle(gameplay->GetGameGrid()->GetSides()[1].get());
            gameplay->PerformSave();
        }
        // The first daily is opened again because the loop leaves the last one current.
        gameplay->InitDailyPuzzle(0);
        SolveCurrentPuzzle();
        RecordSolveAsThePopupDoes();
        ASSERT_TRUE(DailyPuzzleDay::IsComplete(0));
    }

    std::shared_ptr<Clock::ManualSource> clock;
};

// Whole minutes are counted and the seconds left over are dropped: at 23:58:59 there are 2 min 1 s
// to go, giving 0:02, and at 23:59:30 there are 90 s, giving 0:01. The target is the next date's
// 00:01 even just after midnight, so 00:00:00 gives 24:01 and not 0:01. The countdown therefore
// never reaches 0:00.
TEST(DailyPuzzleCountdown, CountsTheHoursAndMinutesToOneMinutePastMidnight) {
    const struct {
        int hour, minute, second;
        DailyPuzzleDay::Countdown expected;
    } rows[] = {
        {22, 30, 0, {1, 31}}, {23, 58, 59, {0, 2}}, {23, 59, 0, {0, 2}},
        {23, 59, 30, {0, 1}}, {23, 59, 59, {0, 1}}, {0, 0, 0, {24, 1}},
        {0, 0, 30, {24, 0}},  {0, 1, 0, {24, 0}},   {12, 0, 0, {12, 1}},
    };
    for (const auto& row : rows) {
        const auto countdown = DailyPuzzleDay::CountdownAt(Clock::At(kDay, row.hour, row.minute, row.second));
        EXPECT_EQ(countdown, row.expected) << row.hour << ":" << row.minute << ":" << row.second;
    }
    // The target itself, one second before midnight: 61 seconds ahead, on the following date.
    EXPECT_EQ(DailyPuzzleDay::NextSetTime(Clock::At(kDay, 23, 59, 59)),
              Clock::At(2027y / March / 15, 0, 1, 0));
}

// The day changes while a world level is open, so the test also shows that replacing the dailies
// leaves the current puzzle alone.
TEST_F(DailyPuzzleDayTest, TheFirstRefreshOfANewDayReplacesTheOldPuzzlesWithTheNewDays) {
    // Stores the clock's own day as the last one seen, so that the refresh at 20:00 finds no
    // change.
    zoPrefs::SetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE, DayNumber(kDay));
    PlayEveryDailyAndSolveTheFirst();
    // Kept in memory because the refresh writes the new puzzle to the same file name.
    const std::optional<GameGridData> oldSmall = PuzzleFile(1);
    ASSERT_TRUE(oldSmall.has_value());
    gameplay->InitLevel("normal_3_1", 2);

    // Still the same day: nothing changes.
    clock->Set(Clock::At(kDay, 20, 0, 0));
    DailyPuzzleDay::UpdateTimer(Clock::Now());
    EXPECT_TRUE(DailyPuzzleDay::IsComplete(0));
    EXPECT_TRUE(zoSaveGameSystemJSON::DoesSaveGameExist(GeneratedPuzzles::DailyLevelName(1)));

    const year_month_day next = 2027y / March / 15;
    clock->Set(Clock::At(next, 0, 0, 5));
    // Taken just before the refresh, so that any draw made for the new puzzles and not undone
    // would show as a difference.
    const engine::Random::State gameDraws = engine::Random::GetState();
    // One call both replaces the dailies and returns the countdown. At 00:00:05 the date has
    // already changed although 00:01 is still ahead, and the 24 h 55 s to the next target give
    // 24:00.
    const DailyPuzzleDay::Countdown countdown = DailyPuzzleDay::UpdateTimer(Clock::Now());
    // Making them left the game's own draws alone.
    EXPECT_EQ(engine::Random::GetState(), gameDraws);
    EXPECT_EQ(countdown, (DailyPuzzleDay::Countdown{24, 0}));
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE), DayNumber(next));
    for (int size = 0; size < GeneratedPuzzles::NumDailyPuzzles; ++size) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(DailyPuzzleDay::IsComplete(size));
        EXPECT_FALSE(zoSaveGameSystemJSON::DoesSaveGameExist(GeneratedPuzzles::DailyLevelName(size)));
        const std::optional<GameGridData> made = PuzzleFile(size);
        ASSERT_TRUE(made.has_value());
        // Day number and size alone decide a daily, so the file can be compared with one generated
        // afresh.
        EXPECT_EQ(*made, GeneratedPuzzles::GenerateDailyPuzzleForDay(DayNumber(next), size));
    }
    // Shows that the comparison above was not met by two days sharing one puzzle.
    EXPECT_NE(*PuzzleFile(1), *oldSmall);
    // The current puzzle is still the world level.
    EXPECT_EQ(gameplay->GetLevelFilename(), "Data/Levels/normal_3_1/3");

    // The new day's puzzle opens from its file, with nothing of yesterday's drawn on it.
    gameplay->InitDailyPuzzle(2);
    EXPECT_EQ(gameplay->GetGameGrid()->GetGridData(),
              GeneratedPuzzles::GenerateDailyPuzzleForDay(DayNumber(next), 2));
    // A side left from yesterday's save would be filled without being permanently filled, which
    // marks the sides that belong to the puzzle itself.
    for (const auto& side : gameplay->GetGameGrid()->GetSides()) {
        EXPECT_EQ(side->IsFilled, side->IsPermanentlyFilled);
    }
}

// The times run up to one second before midnight, when the countdown shows only 2, 2 and 1
// minutes. Flags, files and saves must depend on the date, not on how little time is left.
TEST_F(DailyPuzzleDayTest, TheLastMinutesOfADayKeepItsSolvedFlagsAndPuzzlesUntilTheDayChanges) {
    zoPrefs::SetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE, DayNumber(kDay));
    PlayEveryDailyAndSolveTheFirst();
    for (const auto& [minute, second] : {std::pair{58, 30}, std::pair{59, 0}, std::pair{59, 59}}) {
        SCOPED_TRACE(std::to_string(minute) + ":" + std::to_string(second));
        clock->Set(Clock::At(kDay, 23, minute, second));
        DailyPuzzleDay::UpdateTimer(Clock::Now());
        EXPECT_TRUE(DailyPuzzleDay::IsComplete(0)) << "today's solved daily could be replayed for its stars";
        EXPECT_TRUE(DataFileExists(GeneratedPuzzles::DailyLevelName(3) + ".json"));
        EXPECT_TRUE(zoSaveGameSystemJSON::DoesSaveGameExist(GeneratedPuzzles::DailyLevelName(1)));
    }
    // Two seconds after the last check, the date alone has changed and the solved flag goes.
    clock->Set(Clock::At(2027y / March / 15, 0, 0, 1));
    DailyPuzzleDay::UpdateTimer(Clock::Now());
    EXPECT_FALSE(DailyPuzzleDay::IsComplete(0)) << "a new day has begun";
}

TEST_F(DailyPuzzleDayTest, ANewDaySeenInTheLastTwoMinutesKeepsThePuzzlesItMade) {
    // First look at the dailies of a day at 23:59:40 (the game was not opened earlier that day).
    zoPrefs::SetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE, DayNumber(kDay) - 1);
    clock->Set(Clock::At(kDay, 23, 59, 40));
    // The stored day is yesterday's, so this call makes the new puzzles. From 23:59:40 there are
    // 80 seconds to 00:01, which gives 0:01.
    EXPECT_EQ(DailyPuzzleDay::UpdateTimer(Clock::Now()), (DailyPuzzleDay::Countdown{0, 1}));
    for (int size = 0; size < GeneratedPuzzles::NumDailyPuzzles; ++size) {
        EXPECT_TRUE(DataFileExists(GeneratedPuzzles::DailyLevelName(size) + ".json")) << size;
    }
}

// UpdateTimer is not called here, so opening a daily has to notice the new day by itself.
TEST_F(DailyPuzzleDayTest, ADailyOpenedDirectlyOnALaterDayIsThatDaysPuzzle) {
    // Left unsolved in 2024 and opened again years later, straight from the gameplay screen.
    clock->Set(Clock::At(2024y / May / 2, 18, 0, 0));
    menus->ShowMenu(zoMenuType::GAMEPLAY_MENU);
    // Daily 1 gets a save and a solved flag, so there is something of the old day to clear.
    gameplay->InitDailyPuzzle(1);
    Toggle(gameplay->GetGameGrid()->GetSides()[0].get());
    gameplay->PerformSave();
    gameplay->OnCompletedDailyLevel();
    // Leaves the 2024 puzzle's file in place. Opening the same size in 2026 must not load it.
    gameplay->InitDailyPuzzle(2);
    ASSERT_TRUE(DataFileExists(GeneratedPuzzles::DailyLevelName(2) + ".json"));

    clock->Set(Clock::At(2026y / October / 9, 8, 0, 0));
    gameplay->InitDailyPuzzle(2);
    const int today = DayNumber(2026y / October / 9);
    EXPECT_EQ(gameplay->GetGameGrid()->GetGridData(), GeneratedPuzzles::GenerateDailyPuzzleForDay(today, 2));
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE), today);
    // The whole set is cleared, not just the daily being opened: number 1 loses its flag and save
    // although number 2 was asked for.
    EXPECT_FALSE(DailyPuzzleDay::IsComplete(1));
    EXPECT_FALSE(zoSaveGameSystemJSON::DoesSaveGameExist(GeneratedPuzzles::DailyLevelName(1)));
}

} // namespace
} // namespace gameflowtest
