// corvel-levels generate: writes levels made by the loop generator as 1.json, 2.json, ... into a
// folder, from one seed so that the same command gives the same files.
#include "Commands.h"
#include "ToolArgs.h"

#include "engine/base/Random.h"
#include "puzzle/rules/GameGridGenerator.h"
#include "puzzle/rules/LevelFile.h"
#include "puzzle/solver/Difficulty.h"
#include "puzzle/solver/UniqueLevelGenerator.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

namespace {

// Parses the options, checks them as a set, then makes and saves the levels one at a time. All
// argument checks come before the output folder is created and the generator seeded, so a bad
// command leaves nothing on disk. The loop takes one of two routes: GenerateUniqueLevel, which may
// find nothing, or the plain GameGridGenerator. Both fill the same GameGridData, which is saved
// and then summed up in one line on stdout. The first failure ends the run.
constexpr const char* Usage =
    "usage: corvel-levels generate --width W --height H [--depth D] [--visible P] [--permanent P]\n"
    "                              [--paths N] [--hidden] [--seed S] [--count N]\n"
    "                              [--unique [--difficulty D] [--minimal] [--shown P]] --out DIR\n"
    "  --width, --height  board size in tiles, 1 to 64\n"
    "  --depth D          growth steps (default: half the tiles)\n"
    "  --visible P        share of numbers next to the loop that are shown (default 0.5; 1 shows all)\n"
    "  --permanent P      share of solution sides drawn from the start (default 0)\n"
    "  --paths N          loops wanted (default 1)\n"
    "  --hidden           numbers show only once a side next to them is drawn\n"
    "  --seed S           seed of the random generator, set once before the first level (default 1)\n"
    "  --count N          number of levels, written as 1.json .. N.json (default 1)\n"
    "  --unique           every level has exactly one solution (checked by the solver)\n"
    "  --difficulty D     with --unique: easy, normal, hard or expert\n"
    "  --minimal          with --unique: show as few numbers as keep it unique (ignores --visible)\n"
    "  --shown P          with --unique: like --minimal, but aim at P numbers shown per tile (0 to 1)\n"
    "  --out DIR          folder for the files, created if missing\n";

} // namespace

int RunGenerate(const std::vector<std::string>& args) {
    if (toolargs::IsHelp(args)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    // Width, height and depth start empty so that "not given" can be told from any number; the
    // ones with a default start filled. A failed parse empties even those, but the command ends
    // before the value is used.
    std::optional<int> width, height, paths = 1, seed = 1, count = 1;
    std::optional<float> depth, visible = 0.5f, permanent = 0.0f, shownPerTile;
    bool hidden = false, unique = false, minimal = false;
    std::optional<Difficulty> difficulty;
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // These flags take no value and must be handled before the code below, which consumes the
        // next argument as one.
        if (a == "--hidden" || a == "--unique" || a == "--minimal") {
            (a == "--hidden" ? hidden : a == "--unique" ? unique : minimal) = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            // A trailing "--seed" is reported as a missing value and a trailing "abc" as an
            // unexpected argument. An "abc" with something after it gets past this and is reported
            // as an unknown option.
            return toolargs::UsageError(
                "generate", a.rfind("--", 0) == 0 ? "missing value for " + a : "unexpected argument " + a,
                Usage);
        }
        const std::string& v = args[++i];
        bool ok = true;
        if (a == "--width") {
            ok = (width = toolargs::ParseInt(v)).has_value();
        } else if (a == "--height") {
            ok = (height = toolargs::ParseInt(v)).has_value();
        } else if (a == "--depth") {
            ok = (depth = toolargs::ParseFloat(v)).has_value();
        } else if (a == "--visible") {
            ok = (visible = toolargs::ParseFloat(v)).has_value();
        } else if (a == "--permanent") {
            ok = (permanent = toolargs::ParseFloat(v)).has_value();
        } else if (a == "--paths") {
            ok = (paths = toolargs::ParseInt(v)).has_value();
        } else if (a == "--seed") {
            ok = (seed = toolargs::ParseInt(v)).has_value();
        } else if (a == "--count") {
            ok = (count = toolargs::ParseInt(v)).has_value();
        } else if (a == "--shown") {
            // The presence test comes first because the comparisons dereference the value. Zero is
            // refused here, and 0 is what the parameters carry further down when --shown is not
            // given.
            ok = (shownPerTile = toolargs::ParseFloat(v)).has_value() && *shownPerTile > 0 &&
                 *shownPerTile <= 1;
        } else if (a == "--difficulty") {
            ok = (difficulty = ParseDifficulty(v)).has_value();
        } else if (a == "--out") {
            out = v;
        } else {
            return toolargs::UsageError("generate", "unknown option " + a, Usage);
        }
        if (!ok) {
            return toolargs::UsageError("generate", "bad value \"" + v + "\" for " + a, Usage);
        }
    }
    if (!width || !height) {
        return toolargs::UsageError("generate", "--width and --height are required", Usage);
    }
    // Must come before the two are multiplied for the default depth: within these limits the
    // product is at most 64 * 64 = 4096, while unchecked values could overflow an int.
    if (*width < 1 || *width > MaxGridSide || *height < 1 || *height > MaxGridSide) {
        return toolargs::UsageError("generate", "the board must be 1 to 64 tiles each way", Usage);
    }
    if (out.empty()) {
        return toolargs::UsageError("generate", "--out is required", Usage);
    }
    if (*count < 1 || *count > 100000) {
        return toolargs::UsageError("generate", "--count must be from 1 to 100000", Usage);
    }
    // Only the unique route below receives these three settings. Without --unique they would have
    // no effect, so the command refuses them instead of dropping them silently.
    if ((difficulty || minimal || shownPerTile) && !unique) {
        return toolargs::UsageError("generate", "--difficulty, --minimal and --shown need --unique", Usage);
    }
    // A 10 x 8 board without --depth gets 80 * 0.5 = 40 steps. The test is for presence, so an
    // explicit 0 is kept and does not fall back to the default.
    const float steps = depth ? *depth : static_cast<float>(*width * *height) * 0.5f;

    std::error_code ec;
    // With the error code argument, a file system failure is reported through ec and not thrown. A
    // folder that already exists leaves ec clear.
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "corvel-levels generate: cannot create %s: %s\n", out.c_str(),
                     ec.message().c_str());
        return 1;
    }
    // Stays outside the loop: each level goes on from the random state the previous one left.
    // Seeding inside the loop would start every level from the same state.
    engine::Random::InitState(*seed);
    for (int n = 1; n <= *count; ++n) {
        GameGridData level;
        if (unique) {
            UniqueLevelParams params;
            params.Width = *width;
            params.Height = *height;
            params.GenerateDepth = steps;
            params.VisiblePercentage = *visible;
            params.PermanentSidesPercentage = *permanent;
            params.HasHiddenTiles = hidden;
            params.NumPaths = *paths;
            params.Grade = difficulty;
            // --shown alone also turns on minimal mode, with its target passed in the next field.
            // Plain --minimal leaves that target at 0.
            params.Minimal = minimal || shownPerTile.has_value();
            params.ShownPerTile = shownPerTile.value_or(0.0f);
            std::optional<GameGridData> made = GenerateUniqueLevel(params);
            // Stops the whole run, and files already written stay in place: if level 3 fails,
            // 1.json and 2.json remain.
            if (!made) {
                std::fprintf(stderr,
                             "corvel-levels generate: no unique level of that kind found for level %d\n", n);
                return 1;
            }
            level = std::move(*made);
        } else {
            GameGridGenerator generator;
            level = generator.Generate(*width, *height, steps, *visible, *permanent, hidden, *paths, -1);
        }
        // The path operator puts in the separator, so folder "levels" and n = 12 give 12.json
        // inside it whether or not the option ended in a slash.
        const std::string path = (std::filesystem::path(out) / (std::to_string(n) + ".json")).string();
        if (!SaveLevelFile(level, path)) {
            std::fprintf(stderr, "corvel-levels generate: cannot write %s\n", path.c_str());
            return 1;
        }
        const int shown = level.CountShownNumbers();
        std::printf("%s: %d x %d, %d loop%s, %d shown numbers\n", path.c_str(), level.Width, level.Height,
                    level.NumPathsNeeded, level.NumPathsNeeded == 1 ? "" : "s", shown);
    }
    return 0;
}
