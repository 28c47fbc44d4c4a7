// --date: a calendar date for one run; the daily puzzles and their day change follow it.
#include "app/CommandLine.h"
#include "app/GameRun.h"

#include "engine/base/Clock.h"
#include "framework/Utils.h"
#include "game/GeneratedPuzzles.h"
#include "puzzle/rules/LevelFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Checks the date option at two levels: the parser alone, then whole headless runs that share one
// data folder. The parser must accept real dates in year-month-day form with padded digits, and
// report an error for anything else; 29 February passes for 2028, a leap year, and fails for 2027.
// The run test plays in a RunFolder through RunOn, then reads the saved puzzles back with
// DailyFile and compares them with freshly generated ones. Its runs build on each other's files,
// so their order matters.
TEST(CommandLine, DateTakesACalendarDateAndRefusesAnythingElse) {
    std::string error;
    EXPECT_EQ(app::CommandLine::Parse({"--date", "2027-02-28"}, error).date, "2027-02-28");
    EXPECT_EQ(error, "");
    EXPECT_EQ(app::CommandLine::Parse({"--date=2028-02-29", "--daily", "2"}, error).date, "2028-02-29");
    EXPECT_EQ(error, "");
    EXPECT_EQ(app::CommandLine::Parse({"--headless"}, error).date, "") << "no option: today";
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--date", "2027-02-29"},
                                               {"--date", "14.03.2027"},
                                               {"--date", "2027-3-1"},
                                               {"--date", ""},
                                               {"--date"}}) {
        app::CommandLine::Parse(args, error);
        // The last case has no value after the option, so args[1] exists only when there is more
        // than one argument.
        EXPECT_NE(error, "") << (args.size() > 1 ? args[1] : "(none)");
    }
}

// The process id in the name keeps test processes running at the same time apart. The folder is
// emptied first in case an earlier process with the same id left files behind.
struct RunFolder {
    fs::path path = fs::temp_directory_path() / ("corvel_date_option-" + std::to_string(::getpid()));
    RunFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~RunFolder() {
        // The clock source is shared by the whole process, so it is reset here to keep a run's
        // date out of later tests.
        engine::Clock::SetSource(nullptr);
        fs::remove_all(path);
    }
};

int RunOn(const RunFolder& folder, const std::string& date, const std::vector<std::string>& more) {
    std::vector<std::string> args{"--headless",         "--frames", "20", "--data-dir",
                                  folder.path.string(), "--date",   date};
    args.insert(args.end(), more.begin(), more.end());
    std::string error;
    const app::CommandLine options = app::CommandLine::Parse(args, error);
    EXPECT_EQ(error, "");
    return app::RunGame(options);
}

// An empty result is how the test sees that a day's puzzle is not there.
std::optional<GameGridData> DailyFile(const RunFolder& folder, int size) {
    return LoadLevelFile((folder.path / (GeneratedPuzzles::DailyLevelName(size) + ".json")).string());
}

TEST(DateOption, TheDailyPuzzlesOfARunAreThoseOfItsDateAndTheNextDayReplacesThem) {
    RunFolder folder;
    const int first = zo::Utils::DayAsInt(2027, 1, 1);
    // The option counts from 1 and the files from 0, so --daily 3 writes the puzzle of size 2.
    ASSERT_EQ(RunOn(folder, "2027-01-01", {"--daily", "3"}), 0);
    // Stops the test here if the file is missing, because the next line dereferences the optional.
    ASSERT_TRUE(DailyFile(folder, 2).has_value());
    EXPECT_EQ(*DailyFile(folder, 2), GeneratedPuzzles::GenerateDailyPuzzleForDay(first, 2));

    // A picture of the daily menu on the next day changes nothing the player saved...
    ASSERT_EQ(RunOn(folder, "2027-01-02", {"--screen", "daily"}), 0);
    ASSERT_TRUE(DailyFile(folder, 2).has_value());
    EXPECT_EQ(*DailyFile(folder, 2), GeneratedPuzzles::GenerateDailyPuzzleForDay(first, 2));

    // ...and playing on that day replaces the old day's puzzles by its own.
    ASSERT_EQ(RunOn(folder, "2027-01-02", {"--daily", "1"}), 0);
    ASSERT_TRUE(DailyFile(folder, 0).has_value());
    EXPECT_EQ(*DailyFile(folder, 0), GeneratedPuzzles::GenerateDailyPuzzleForDay(first + 1, 0));
    // This run opened only size 0, so the missing size 2 shows that the old day's file was
    // removed, not just overwritten.
    EXPECT_FALSE(DailyFile(folder, 2).has_value()) << "the old day's puzzle is gone";
}

} // namespace
