// corvel-levels daily: the daily puzzle of a date and size, seeded as the game seeds it on that day,
// printed as level JSON.
#include "Commands.h"
#include "ToolArgs.h"

#include "engine/base/Random.h"
#include "framework/Utils.h"
#include "puzzle/GameGridGenerator.h"
#include "puzzle/LevelFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr const char* Usage = "usage: corvel-levels daily --date YYYY-MM-DD --size S\n"
                              "  Prints the daily puzzle of that date as level JSON. Sizes 0 to 3 are the\n"
                              "  game's four daily puzzles: 4 x 5, 6 x 7, 8 x 9 and 10 x 11 tiles.\n";

std::optional<std::chrono::year_month_day> ParseDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto y = toolargs::ParseInt(text.substr(0, 4));
    const auto m = toolargs::ParseInt(text.substr(5, 2));
    const auto d = toolargs::ParseInt(text.substr(8, 2));
    if (!y || !m || !d || *m < 1 || *d < 1) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*y),
                                           std::chrono::month(static_cast<unsigned>(*m)),
                                           std::chrono::day(static_cast<unsigned>(*d))};
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

// The daily draws, in order: width, height, depth, the permanent-share chance (and share), the
// visible share; then one loop, no hidden numbers, no time limit.
GameGridData GenerateDaily(int dayAsInt, int size) {
    engine::Random::InitState(size * 100000 + dayAsInt);
    int width = 0;
    int height = 0;
    if (size >= 0 && size <= 3) {
        width = engine::Random::Range(2 * size + 4, 2 * size + 5);
        height = engine::Random::Range(2 * size + 5, 2 * size + 6);
    } else {
        width = engine::Random::Range(6, 7);
        height = engine::Random::Range(7, 11);
    }
    const float depth = engine::Random::Range(static_cast<float>(width) * 0.4f * static_cast<float>(height),
                                              static_cast<float>(width) * 0.6f * static_cast<float>(height));
    float permanent = 0;
    if (engine::Random::value() > 0.5f) {
        permanent = engine::Random::Range(0.0f, 0.1f);
    }
    const float visible = engine::Random::Range(0.4f, 0.55f);
    GameGridGenerator generator;
    return generator.Generate(width, height, depth, visible, permanent, false, 1, -1);
}

} // namespace

int RunDaily(const std::vector<std::string>& args) {
    if (toolargs::IsHelp(args)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    std::optional<std::chrono::year_month_day> date;
    std::optional<int> size;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) {
            return toolargs::UsageError("daily", "missing value for " + a, Usage);
        }
        const std::string& v = args[++i];
        if (a == "--date") {
            if (!(date = ParseDate(v))) {
                return toolargs::UsageError("daily", "bad date \"" + v + "\" (expected YYYY-MM-DD)", Usage);
            }
        } else if (a == "--size") {
            size = toolargs::ParseInt(v);
            if (!size || *size < 0 || *size > 3) {
                return toolargs::UsageError("daily", "bad size \"" + v + "\" (expected 0 to 3)", Usage);
            }
        } else {
            return toolargs::UsageError("daily", "unknown option " + a, Usage);
        }
    }
    if (!date || !size) {
        return toolargs::UsageError("daily", "--date and --size are required", Usage);
    }
    const int day =
        zo::Utils::DayAsInt(static_cast<int>(date->year()), static_cast<int>(unsigned(date->month())),
                            static_cast<int>(unsigned(date->day())));
    std::printf("%s\n", LevelToJson(GenerateDaily(day, *size)).c_str());
    return 0;
}
