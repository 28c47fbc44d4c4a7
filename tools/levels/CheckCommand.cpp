// corvel-levels check: reads level files, builds each board and tells whether the stored solution
// solves it by the game's solve rules.
#include "Commands.h"
#include "ToolArgs.h"

#include "engine/base/Log.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/LevelFile.h"

#include <cstdio>

namespace {

// Loads each file, fills in the sides its stored solution marks and asks the solve rules for a
// verdict. Arguments are checked before the first file is read, so a usage error comes without
// partial results. A file that does not load or is not solved by its solution adds one failure,
// and the run goes on to the next file.
constexpr const char* Usage =
    "usage: corvel-levels check FILE...\n"
    "  Prints one line per level file: size, loops, shown numbers and whether the\n"
    "  stored solution solves the level. Exits 1 if any file is not a valid level or\n"
    "  its stored solution does not solve it.\n";

} // namespace

int RunCheck(const std::vector<std::string>& args) {
    if (toolargs::IsHelp(args)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (args.empty()) {
        return toolargs::UsageError("check", "no level file given", Usage);
    }
    for (const std::string& a : args) {
        // The length test lets a lone "-" through as a file name.
        if (a.size() > 1 && a[0] == '-') {
            return toolargs::UsageError("check", "unknown option " + a, Usage);
        }
    }
    int failures = 0;
    for (const std::string& path : args) {
        std::string error;
        const std::optional<GameGridData> level = LoadLevelFile(path, &error);
        if (!level) {
            std::fprintf(stderr, "%s: not a valid level: %s\n", path.c_str(), error.c_str());
            ++failures;
            continue;
        }
        GameGrid grid;
        // Created before InitGrid and read after IsSolved, so that lines captured during either
        // step become this file's notes. A new one per file keeps notes from carrying over.
        engine::LogCapture log;
        grid.InitGrid(*level);
        for (const auto& side : grid.GetSides()) {
            // Assigns both ways: sides outside the solution are cleared too, whatever InitGrid
            // left there.
            side->IsFilled = side->ShouldBeFilled;
        }
        const bool solved = grid.IsSolved(true);
        std::string notes;
        for (const engine::LogLine& line : log.Lines()) {
            // Captured lines "a" and "b" become " (a; b)"; with none, the notes stay empty and no
            // bracket is printed.
            notes += notes.empty() ? " (" : "; ";
            notes += line.text;
        }
        if (!notes.empty()) {
            notes += ")";
        }
        std::printf("%s: %d x %d, %d loop%s, %d shown number%s, stored solution %s%s\n", path.c_str(),
                    level->Width, level->Height, level->NumPathsNeeded, level->NumPathsNeeded == 1 ? "" : "s",
                    grid.GetNumVisibleTiles(), grid.GetNumVisibleTiles() == 1 ? "" : "s",
                    solved ? "solves it" : "does NOT solve it", notes.c_str());
        if (!solved) {
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
