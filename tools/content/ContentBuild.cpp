// Content build (optionally one child process per world, since the engine's generator is global
// state) and the content check.
#include "ContentBuild.h"

#include "ContentCatalogue.h"
#include "ContentSolver.h"
#include "LevelBuilder.h"
#include "PlayArea.h"
#include "engine/base/Log.h"
#include "puzzle/rules/LevelFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Attempts per level before the build gives up on a recipe it cannot meet.
constexpr int MaxAttempts = 400;

// The steady clock keeps the duration right even if the system time is changed during a build.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string WorldFolder(const std::string& dataDir, const std::string& world) {
    return (fs::path(dataDir) / "Levels" / world).string();
}

std::string LevelPath(const std::string& dataDir, const std::string& world, int number) {
    return (fs::path(WorldFolder(dataDir, world)) / (std::to_string(number) + ".json")).string();
}

// Writes to a temporary file beside the target and then renames it, so a reader finds either the
// old text or the whole new one. Keeping both in one folder keeps the rename within one file
// system. On failure the temporary file is removed and the old target stays.
bool WriteTextAtomically(const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered data may fail to reach the disk only when flushed, so the stream is checked
        // after this. The enclosing block then closes the file before the rename.
        out.flush();
        if (!out) {
            engine::Log::Error("Failed to write " + path);
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        engine::Log::Error("Failed to write " + path + ": " + ec.message());
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// A file that cannot be opened gives no value, while an empty file gives an empty string.
std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Numbered level files beyond the count are left-overs of an earlier, larger recipe.
void RemoveStaleLevels(const std::string& folder, int count) {
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened yields an empty loop instead
    // of an exception.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".json" || stem.empty() ||
            !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        // The length test comes first because std::stoi throws on a number too large for int. With
        // a count of 30, 31.json and 0.json are removed, 7.json stays, and notes.json was already
        // skipped above.
        if (stem.size() > 4 || std::stoi(stem) > count || std::stoi(stem) < 1) {
            fs::remove(entry.path(), ec);
        }
    }
}

bool BuildHandMadeWorld(const ContentRecipes& recipes, const WorldRecipe& recipe, const std::string& outDir,
                        WorldReport& report) {
    // Levels are checked and copied one by one, so a failure at level 5 leaves levels 1 to 4
    // already written.
    for (int n = 1; n <= recipe.Count; ++n) {
        const std::string source =
            (fs::path(recipes.BaseDir) / recipe.HandDir / (std::to_string(n) + ".json")).string();
        const auto level = LoadLevelFile(source);
        if (!level) {
            engine::Log::Error("Hand-made level missing or unreadable: " + source);
            return false;
        }
        LevelGrade grade = LevelGrade::Easy;
        const auto problems = CheckLevel(recipe, *level, &grade);
        // Logs every problem of the level before giving up, so its author can mend them in one go.
        for (const std::string& p : problems) {
            engine::Log::Error(source + ": " + p);
        }
        if (!problems.empty() || !SaveLevelFile(*level, LevelPath(outDir, recipe.Identifier, n))) {
            return false;
        }
        // A hand-made level carries no shape name here, so a disabled corner is what marks it as
        // shaped.
        AddToReport(report, *level, grade, HasDisabledCorner(*level));
    }
    return true;
}

bool BuildGeneratedWorld(const WorldRecipe& recipe, const std::string& outDir, WorldReport& report) {
    struct Made {
        BuiltLevel built;
        int generationIndex;
    };
    // Levels are collected first and saved after sorting, because a level's file number is its
    // place in order of difficulty and not the order it was generated in.
    std::vector<Made> made;
    std::set<std::string> seen;
    // Each pass adds one level or fails the world, so gen is always one more than the number of
    // levels made so far.
    for (int gen = 1; static_cast<int>(made.size()) < recipe.Count; ++gen) {
        bool done = false;
        for (int attempt = 0; attempt < MaxAttempts && !done; ++attempt) {
            auto built = BuildLevelAttempt(recipe, gen, attempt);
            // The set holds each accepted level as JSON. A repeat of an earlier level makes insert
            // report false and counts as a failed attempt, so the next attempt is tried.
            if (built && seen.insert(LevelToJson(built->Level)).second) {
                made.push_back({std::move(*built), gen});
                done = true;
            }
        }
        // One level that cannot be met fails the whole world before any of its new levels is
        // saved.
        if (!done) {
            engine::Log::Error("World " + recipe.Identifier + ": no level met the recipe after " +
                               std::to_string(MaxAttempts) + " attempts (level " + std::to_string(gen) + ")");
            return false;
        }
    }
    // Easier first: by grade, then by how many playable tiles lack a number.
    std::stable_sort(made.begin(), made.end(), [](const Made& a, const Made& b) {
        const int ga = static_cast<int>(a.built.Grade);
        const int gb = static_cast<int>(b.built.Grade);
        if (ga != gb) {
            return ga < gb;
        }
        // Within a grade, fewer missing numbers come first: 16 playable tiles with 10 shown lack 6
        // and go before 16 with 7 shown, which lack 9. The generation index settles the remaining
        // ties, so the order is fully determined.
        const int ua = a.built.PlayableTiles - a.built.ShownNumbers;
        const int ub = b.built.PlayableTiles - b.built.ShownNumbers;
        if (ua != ub) {
            return ua < ub;
        }
        return a.generationIndex < b.generationIndex;
    });
    for (size_t i = 0; i < made.size(); ++i) {
        if (!SaveLevelFile(made[i].built.Level,
                           LevelPath(outDir, recipe.Identifier, static_cast<int>(i) + 1))) {
            return false;
        }
        AddToReport(report, made[i].built.Level, made[i].built.Grade, made[i].built.Shape != "rect");
    }
    return true;
}

bool BuildWorld(const ContentRecipes& recipes, const WorldRecipe& recipe, const std::string& outDir,
                WorldReport& report) {
    const auto start = std::chrono::steady_clock::now();
    report = WorldReport{};
    report.Identifier = recipe.Identifier;
    report.Kind = recipe.Kind;
    report.SizeClass = recipe.SizeClass;
    const std::string folder = WorldFolder(outDir, recipe.Identifier);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        engine::Log::Error("Cannot create " + folder + ": " + ec.message());
        return false;
    }
    // Must follow the creation of the folder. Files numbered within the count are left for the
    // build to overwrite.
    RemoveStaleLevels(folder, recipe.Count);
    const bool ok = recipe.Kind == "tutorial" ? BuildHandMadeWorld(recipes, recipe, outDir, report)
                                              : BuildGeneratedWorld(recipe, outDir, report);
    // Runs after the last level was added, since it turns the sum of shown numbers into an
    // average. It also runs for a failed build.
    FinishReport(report);
    report.Seconds = SecondsSince(start);
    return ok;
}

// Carries a world's report from a child process to its parent. The keys must match those in
// ReportFromJson. The unlock cost is left out because BuildContent fills it in later.
nlohmann::json ReportToJson(const WorldReport& r) {
    nlohmann::json sizes = nlohmann::json::array();
    for (const auto& [w, h] : r.Sizes) {
        sizes.push_back({w, h});
    }
    return {{"identifier", r.Identifier},
            {"kind", r.Kind},
            {"size_class", r.SizeClass},
            {"sizes", sizes},
            {"levels", r.Levels},
            {"grades", r.GradeCounts},
            {"shown", r.AverageShown},
            {"shaped", r.ShapedLevels},
            {"permanent", r.PermanentSides},
            {"seconds", r.Seconds}};
}

// A missing key or a value of the wrong type throws, which BuildWorldsInChildren catches and
// counts as a failed build.
WorldReport ReportFromJson(const nlohmann::json& j) {
    WorldReport r;
    r.Identifier = j.at("identifier").get<std::string>();
    r.Kind = j.at("kind").get<std::string>();
    r.SizeClass = j.at("size_class").get<int>();
    for (const auto& s : j.at("sizes")) {
        r.Sizes.emplace_back(s[0].get<int>(), s[1].get<int>());
    }
    r.Levels = j.at("levels").get<int>();
    r.GradeCounts = j.at("grades").get<std::array<int, 4>>();
    r.AverageShown = j.at("shown").get<double>();
    r.ShapedLevels = j.at("shaped").get<int>();
    r.PermanentSides = j.at("permanent").get<int>();
    r.Seconds = j.at("seconds").get<double>();
    return r;
}

// Runs BuildWorld for every world, at most jobs at a time, each in its own process.
bool BuildWorldsInChildren(const ContentRecipes& recipes, const std::string& outDir, int jobs,
                           std::vector<WorldReport>& reports) {
    // The process id in the name keeps builds running at the same time out of each other's
    // reports.
    const fs::path tempDir = fs::temp_directory_path() / ("corvel-content-" + std::to_string(getpid()));
    std::error_code ec;
    fs::create_directories(tempDir, ec);
    // Maps each running child to the index of its world, so a finished process can be matched to
    // its slot in reports.
    std::map<pid_t, size_t> running;
    bool ok = true;
    size_t next = 0;
    const auto reportPath = [&](size_t i) { return (tempDir / (std::to_string(i) + ".json")).string(); };
    // After a failure no further worlds are started, but the loop goes on until the children
    // already running have been collected.
    while (next < recipes.Worlds.size() || !running.empty()) {
        while (ok && next < recipes.Worlds.size() && static_cast<int>(running.size()) < jobs) {
            // Empties the stdio buffers before the fork; otherwise the child inherits a copy of
            // pending output and it may be printed twice.
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid < 0) {
                engine::Log::Error("Cannot start a build process");
                ok = false;
                break;
            }
            if (pid == 0) {
                WorldReport report;
                const bool built = BuildWorld(recipes, recipes.Worlds[next], outDir, report);
                // The child's memory is separate from the parent's, so the report has to travel
                // through a file.
                const bool written = WriteTextAtomically(reportPath(next), ReportToJson(report).dump());
                std::fflush(nullptr);
                // Leaves without running the exit handlers and static destructors inherited from
                // the parent. _exit does not flush stdio either, hence the flush just before.
                _exit(built && written ? 0 : 1);
            }
            running[pid] = next++;
        }
        // Reached when a failure stopped new starts and the last child is done. Worlds may still
        // be left in the list, so the loop condition alone would not end it.
        if (running.empty()) {
            break;
        }
        int status = 0;
        // Blocks until some child ends. With 4 jobs and 10 worlds, four start at once and each one
        // that finishes makes room for the next.
        const pid_t done = wait(&status);
        if (done < 0) {
            break;
        }
        const auto it = running.find(done);
        if (it == running.end()) {
            continue;
        }
        const size_t index = it->second;
        running.erase(it);
        // A child killed by a signal has no exit status, so both conditions are needed to
        // recognise success.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ok = false;
            continue;
        }
        try {
            const auto text = ReadText(reportPath(index));
            // A missing report becomes empty text, which the parser rejects with an exception, so
            // lost and damaged reports take the same path.
            reports[index] = ReportFromJson(nlohmann::json::parse(text.value_or("")));
        } catch (const std::exception&) {
            engine::Log::Error("Lost the report of world " + recipes.Worlds[index].Identifier);
            ok = false;
        }
    }
    fs::remove_all(tempDir, ec);
    return ok;
}

} // namespace

void AddToReport(WorldReport& report, const GameGridData& level, LevelGrade grade, bool shaped) {
    ++report.Levels;
    // The grade is used directly as an index, so its value must lie within the four counters.
    ++report.GradeCounts[static_cast<int>(grade)];
    int shown = 0;
    int permanent = 0;
    for (int i = 0; i < static_cast<int>(level.Cells.size()); ++i) {
        const GameGridDataCell& cell = level.Cells[i];
        shown += cell.NumberIsVisible;
        // Each side once: the Up and Left copies, plus the board's bottom and right edges.
        permanent += cell.PermanentlyFilled[0] + cell.PermanentlyFilled[2];
        // Neighbouring cells both store the side between them, so the Down and Right copies count
        // only where no neighbour follows. On a 4 x 4 board cell 13 is in the last row, as 13 / 4
        // = 3, and cell 7 in the last column, as 7 % 4 = 3.
        permanent += i / level.Width == level.Height - 1 && cell.PermanentlyFilled[1];
        permanent += i % level.Width == level.Width - 1 && cell.PermanentlyFilled[3];
    }
    // Holds a running sum until FinishReport divides it.
    report.AverageShown += shown;
    report.ShapedLevels += shaped;
    report.PermanentSides += permanent;
    const std::pair<int, int> size(level.Width, level.Height);
    if (std::find(report.Sizes.begin(), report.Sizes.end(), size) == report.Sizes.end()) {
        report.Sizes.push_back(size);
    }
}

// To be called once per report, after the last AddToReport: a second call would divide the average
// again. A world without levels keeps its zero.
void FinishReport(WorldReport& report) {
    if (report.Levels > 0) {
        report.AverageShown /= report.Levels;
    }
    // Sorts by area, so 4x5 with 20 tiles comes before 5x5 with 25.
    std::sort(report.Sizes.begin(), report.Sizes.end(),
              [](const auto& a, const auto& b) { return a.first * a.second < b.first * b.second; });
}

bool HasDisabledCorner(const GameGridData& level) {
    for (const GameGridDataCell& cell : level.Cells) {
        for (bool d : cell.DisabledCorners) {
            if (d) {
                return true;
            }
        }
    }
    return false;
}

bool BuildContent(const ContentRecipes& recipes, const std::string& outDir, int jobs, ContentReport& report) {
    const auto start = std::chrono::steady_clock::now();
    report = ContentReport{};
    // One slot per world, filled by index, so the reports keep the order of the recipes whichever
    // child finishes first.
    std::vector<WorldReport> worlds(recipes.Worlds.size());
    bool ok = true;
    if (jobs > 1) {
        ok = BuildWorldsInChildren(recipes, outDir, jobs, worlds);
    } else {
        for (size_t i = 0; i < recipes.Worlds.size() && ok; ++i) {
            ok = BuildWorld(recipes, recipes.Worlds[i], outDir, worlds[i]);
        }
    }
    if (!ok) {
        return false;
    }
    std::vector<CatalogueWorld> catalogue;
    for (size_t i = 0; i < recipes.Worlds.size(); ++i) {
        const WorldRecipe& w = recipes.Worlds[i];
        worlds[i].UnlockCost = recipes.UnlockCost(static_cast<int>(i));
        catalogue.push_back(
            {w.Identifier, w.Kind, PuzzleSizeName(w.SizeClass), w.Count, worlds[i].UnlockCost});
    }
    // The catalogue is written last, once every world has succeeded, so a failed build leaves the
    // previous GameData.xml in place. The caller's report is filled after that and stays empty on
    // failure.
    if (!WriteTextAtomically((fs::path(outDir) / "GameData.xml").string(), CatalogueToXml(catalogue))) {
        return false;
    }
    report.Worlds = std::move(worlds);
    report.Seconds = SecondsSince(start);
    return true;
}

void PrintContentReport(const ContentReport& report, std::ostream& out) {
    char line[256];
    std::snprintf(line, sizeof line, "%-12s %-8s %-5s %-16s %6s  %-20s %6s %6s %6s %6s\n", "world", "kind",
                  "class", "sizes", "levels", "grades e/n/h/x", "shown", "shaped", "fixed", "cost");
    out << line;
    int total = 0;
    for (const WorldReport& w : report.Worlds) {
        std::string sizes;
        for (const auto& [sw, sh] : w.Sizes) {
            if (!sizes.empty()) {
                sizes += ',';
            }
            sizes += std::to_string(sw);
            sizes += 'x';
            sizes += std::to_string(sh);
        }
        const std::string grades = std::to_string(w.GradeCounts[0]) + "/" + std::to_string(w.GradeCounts[1]) +
                                   "/" + std::to_string(w.GradeCounts[2]) + "/" +
                                   std::to_string(w.GradeCounts[3]);
        const double fixedPerLevel = w.Levels > 0 ? static_cast<double>(w.PermanentSides) / w.Levels : 0.0;
        // snprintf cuts a row that is too long for the buffer, so a world with many sizes loses
        // the end of its row instead of overrunning it.
        std::snprintf(line, sizeof line, "%-12s %-8s %-5d %-16s %6d  %-20s %6.1f %6d %6.1f %6d\n",
                      w.Identifier.c_str(), w.Kind.c_str(), w.SizeClass, sizes.c_str(), w.Levels,
                      grades.c_str(), w.AverageShown, w.ShapedLevels, fixedPerLevel, w.UnlockCost);
        out << line;
        total += w.Levels;
    }
    std::snprintf(line, sizeof line, "%d worlds, %d levels, %.1f s\n", static_cast<int>(report.Worlds.size()),
                  total, report.Seconds);
    out << line;
    int crossChecked = 0;
    bool checked = false;
    for (const WorldReport& w : report.Worlds) {
        // A negative count means the world was not cross-checked. It is raised to zero in the sum,
        // so -1 and 5 add up to 5, and the closing line appears once at least one world has a
        // count of zero or more.
        checked = checked || w.CrossChecked >= 0;
        crossChecked += std::max(w.CrossChecked, 0);
    }
    if (checked) {
        out << "uniqueness confirmed by the independent count on " << crossChecked << " of " << total
            << " levels\n";
    }
}
