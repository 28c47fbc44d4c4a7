// corvel-levels daily: the daily puzzle the game shows on a date, generated exactly as the game does
// (seeded from the date, the same draws, then extra numbers until exactly one solution remains),
// printed as level JSON.
#include "Commands.h"
#include "ToolArgs.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "framework/Utils.h"
#include "game/GeneratedPuzzles.h"
#include "puzzle/rules/LevelFile.h"

namespace {

// Turns a date and a size into one daily puzzle and writes it to stdout as JSON. RunDaily reads
// its arguments as name and value pairs in either order, a repeated option replacing the earlier
// value. ParseDay checks the date and packs it into the single int that the generator takes along
// with the size. Both values must be present before the generator is called.
constexpr const char* Usage = "usage: corvel-levels daily --date YYYY-MM-DD --size S\n"
                              "  Prints the daily puzzle the game shows on that date as level JSON. Sizes 0\n"
                              "  to 3 are the four daily puzzles: 4 x 5, 6 x 7, 8 x 9 and 10 x 11 tiles.\n";

// Works by fixed positions: ten characters with dashes at index 4 and 7, and the numbers cut out
// between them. A text for 30 February passes the shape and range tests and is then refused by the
// calendar check.
std::optional<int> ParseDay(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto y = toolargs::ParseInt(text.substr(0, 4));
    const auto m = toolargs::ParseInt(text.substr(5, 2));
    const auto d = toolargs::ParseInt(text.substr(8, 2));
    // Values below 1 must go before the casts to unsigned below, which would turn a negative into
    // a huge number.
    if (!y || !m || !d || *m < 1 || *d < 1) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*y),
                                           std::chrono::month(static_cast<unsigned>(*m)),
                                           std::chrono::day(static_cast<unsigned>(*d))};
    if (!date.ok()) {
        return std::nullopt;
    }
    return zo::Utils::DayAsInt(*y, *m, *d);
}

} // namespace

int RunDaily(const std::vector<std::string>& args) {
    if (toolargs::IsHelp(args)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    std::optional<int> day;
    std::optional<int> size;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Runs before the name is looked at, so an unknown option in last place is reported as
        // lacking its value.
        if (i + 1 >= args.size()) {
            return toolargs::UsageError("daily", "missing value for " + a, Usage);
        }
        const std::string& v = args[++i];
        if (a == "--date") {
            // The assignment is also the test: a failed parse leaves the day empty and ends the
            // command.
            if (!(day = ParseDay(v))) {
                return toolargs::UsageError("daily", "bad date \"" + v + "\" (expected YYYY-MM-DD)", Usage);
            }
        } else if (a == "--size") {
            size = toolargs::ParseInt(v);
            if (!size || *size < 0 || *size >= GeneratedPuzzles::NumDailyPuzzles) {
                return toolargs::UsageError("daily", "bad size \"" + v + "\" (expected 0 to 3)", Usage);
            }
        } else {
            return toolargs::UsageError("daily", "unknown option " + a, Usage);
        }
    }
    if (!day || !size) {
        return toolargs::UsageError("daily", "--date and --size are required", Usage);
    }
    std::printf("%s\n", LevelToJson(GeneratedPuzzles::GenerateDailyPuzzleForDay(*day, *size)).c_str());
    return 0;
}
