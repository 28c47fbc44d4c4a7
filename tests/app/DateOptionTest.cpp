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
        EXPECT_NE(error, "") << (args.size() > 1 ? args[1] : "(none)");
    }
}

struct RunFolder {
    fs::path path = fs::temp_directory_path() / ("corvel_date_option-" + std::to_string(::getpid()));
    RunFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~RunFolder() {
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

std::optional<GameGridData> DailyFile(const RunFolder& folder, int size) {
    return LoadLevelFile((folder.path / (GeneratedPuzzles::DailyLevelName(size) + ".json")).string());
}

TEST(DateOption, TheDailyPuzzlesOfARunAreThoseOfItsDateAndTheNextDayReplacesThem) {
    RunFolder folder;
    const int first = zo::Utils::DayAsInt(2027, 1, 1);
    ASSERT_EQ(RunOn(folder, "2027-01-01", {"--daily", "3"}), 0);
    ASSERT_TRUE(DailyFile(folder, 2).has_value());
    EXPECT_EQ(*DailyFile(folder, 2), GeneratedPuzzles::GenerateDailyPuzzleForDay(first, 2));

    // The next day's first look at the daily puzzles makes that day's four.
    ASSERT_EQ(RunOn(folder, "2027-01-02", {"--screen", "daily"}), 0);
    for (int size = 0; size < GeneratedPuzzles::NumDailyPuzzles; ++size) {
        ASSERT_TRUE(DailyFile(folder, size).has_value()) << size;
        EXPECT_EQ(*DailyFile(folder, size), GeneratedPuzzles::GenerateDailyPuzzleForDay(first + 1, size))
            << size;
    }
}

} // namespace
