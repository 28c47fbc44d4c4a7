// corvel-content: rebuilds the shipped worlds and levels from the recipes, and checks them.
#include "ContentBuild.h"
#include "ContentRecipe.h"
#include "LevelGrade.h"
#include "engine/base/Log.h"
#include "engine/base/Version.h"
#include "puzzle/rules/LevelFile.h"
#include "puzzle/solver/Solver.h"

#include <iostream>
#include <string>
#include <vector>

#ifndef CORVEL_CONTENT_RECIPES
// Turns the command line into one of three jobs and an exit status. The grade command goes
// straight to RunGrade with its file list. For build and check, main collects the options, refuses
// bad combinations before touching any file, loads the recipes, and passes them with a
// ContentReport to BuildContent or CheckContent, whose table it then prints. The default recipes
// path can be replaced by defining this macro at compile time.
#define CORVEL_CONTENT_RECIPES "tools/content/recipes.json"
#endif

namespace {

// The recipes path is joined in by literal concatenation, so the macro must expand to a string
// literal.
const char* const Usage =
    "usage: corvel-content build --recipes FILE --out DIR [--jobs N]\n"
    "       corvel-content check --data DIR [--recipes FILE]\n"
    "       corvel-content grade FILE...\n"
    "\n"
    "build  rebuilds DIR/GameData.xml and DIR/Levels/<world>/<n>.json from the recipes; the same\n"
    "       recipes always give the same bytes. --jobs builds that many worlds at once (default 2).\n"
    "check  checks the catalogue and every level of DIR: present, valid, exactly one solution which\n"
    "       is the stored one, at least one shown number, no time limit, unique, and as its world's\n"
    "       recipe asks (default recipes: " CORVEL_CONTENT_RECIPES ").\n"
    "grade  prints the solution count and grade of level files (for designing hand-made levels).\n"
    "build and check print a table per world. Exit status: 0 done, 1 failed, 2 bad arguments.\n";

// Returns the status as well as printing, so callers can end with a single return statement.
int BadArguments(const std::string& why) {
    std::cerr << "corvel-content: " << why << "\n" << Usage;
    return 2;
}

struct Options {
    std::string command;
    // This default serves check only, since build insists on an explicit recipes file.
    std::string recipes = CORVEL_CONTENT_RECIPES;
    std::string out;
    std::string data;
    int jobs = 2;
    bool help = false;
};

// Accepts the text only if the whole of it was used: stoi reads "4x" as 4 but stops after one
// character, so it is refused. Text that is not a number, or is too large for an int, throws and
// leaves the value unchanged.
bool ParseInt(const std::string& text, int& value) {
    try {
        size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// An unreadable file does not stop the run; the rest are still graded and the status becomes 1 at
// the end. A help flag among the files ends the run with 0 at that point.
int RunGrade(const std::vector<std::string>& files) {
    if (files.empty()) {
        return BadArguments("grade needs level files");
    }
    bool allRead = true;
    for (const std::string& file : files) {
        if (file == "--help" || file == "-h") {
            std::cout << Usage;
            return 0;
        }
        const auto level = LoadLevelFile(file);
        if (!level) {
            allRead = false;
            continue;
        }
        // The count is printed beside the grade because it explains a missing one: a level with
        // several solutions has grade "none".
        const SolveResult count = CountSolutions(*level, 2);
        const auto grade = GradeLevel(*level);
        int shown = 0;
        for (const GameGridDataCell& cell : level->Cells) {
            shown += cell.NumberIsVisible;
        }
        std::cout << file << ": " << level->Width << "x" << level->Height << ", " << shown << " shown, "
                  << (count.GaveUp ? std::string("gave up")
                                   : std::to_string(count.NumSolutions) + " solutions")
                  << ", grade " << (grade ? LevelGradeName(*grade) : "none") << "\n";
    }
    return allRead ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (engine::PrintVersionIfAsked(argc, argv, "corvel-content")) {
        return 0;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    Options o;
    if (args.empty()) {
        return BadArguments("no command");
    }
    size_t i = 0;
    if (args[0] == "--help" || args[0] == "-h") {
        std::cout << Usage;
        return 0;
    }
    o.command = args[i++];
    // Handled before the option loop, which expects pairs of name and value, while grade takes a
    // plain list of files.
    if (o.command == "grade") {
        return RunGrade(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    if (o.command != "build" && o.command != "check") {
        return BadArguments("unknown command \"" + o.command + "\"");
    }
    // Needed because the path already holds a default, so its content cannot tell whether the user
    // named one.
    bool recipesGiven = false;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::cout << Usage;
            return 0;
        }
        // Every option other than help takes a value, so a last word without one is refused before
        // its name is looked at.
        if (i + 1 >= args.size()) {
            return BadArguments("\"" + a + "\" needs a value or is unknown");
        }
        // Consumes the next word whatever it looks like, and a repeated option keeps its last
        // value.
        const std::string& value = args[++i];
        if (a == "--recipes") {
            o.recipes = value;
            recipesGiven = true;
        } else if (a == "--out" && o.command == "build") {
            o.out = value;
        } else if (a == "--jobs" && o.command == "build") {
            // The range is tested only after a successful parse; 0 and 65 are both refused.
            if (!ParseInt(value, o.jobs) || o.jobs < 1 || o.jobs > 64) {
                return BadArguments("--jobs needs a number from 1 to 64");
            }
        } else if (a == "--data" && o.command == "check") {
            o.data = value;
        } else {
            return BadArguments("unknown option \"" + a + "\" for " + o.command);
        }
    }
    if (o.command == "build" && (!recipesGiven || o.out.empty())) {
        return BadArguments("build needs --recipes FILE and --out DIR");
    }
    if (o.command == "check" && o.data.empty()) {
        return BadArguments("check needs --data DIR");
    }

    engine::Log::SetConsoleVerbose(false);
    const auto recipes = LoadContentRecipes(o.recipes);
    if (!recipes) {
        return 1;
    }
    ContentReport report;
    if (o.command == "build") {
        if (!BuildContent(*recipes, o.out, o.jobs, report)) {
            std::cerr << "corvel-content: build failed\n";
            return 1;
        }
        PrintContentReport(report, std::cout);
        std::cout << "built in " << report.Seconds << " s\n";
        return 0;
    }
    const auto problems = CheckContent(*recipes, o.data, report);
    // The table comes before the problem list and is printed even when the check fails, covering
    // the worlds that were reached.
    PrintContentReport(report, std::cout);
    for (const std::string& p : problems) {
        std::cout << "problem: " << p << "\n";
    }
    std::cout << (problems.empty() ? "content OK" : std::to_string(problems.size()) + " problems") << "\n";
    return problems.empty() ? 0 : 1;
}
