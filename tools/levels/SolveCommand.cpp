// corvel-levels solve: counts each level file's solutions (up to two), prints one of them, and grades
// the level when it has exactly one, as one JSON object per line per file.
#include "Commands.h"
#include "ToolArgs.h"

#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "puzzle/rules/LevelFile.h"
#include "puzzle/solver/Difficulty.h"
#include "puzzle/solver/Grade.h"
#include "puzzle/solver/SettleLevel.h"

namespace {

// Solves each file with SettleLevel and copies the outcome into one ordered JSON object, printed
// as soon as that file is done. The arguments are sorted into flags and files first. A file that
// cannot be read still gets its line, with an error in place of results, and the rest are
// processed as usual. Only such files change the exit code: a level with no solution, or one the
// search gave up on, still counts as read.
constexpr const char* Usage =
    "usage: corvel-levels solve [--uses] FILE...\n"
    "  Prints one JSON object per line per level file: {\"file\", \"width\", \"height\",\n"
    "  \"solutions\" (0, 1, or 2 for two or more; -1 with \"gave_up\" when the search ran out\n"
    "  of budget), \"solution\" (drawn side indices), \"other_solution\" (with 2),\n"
    "  \"difficulty\" (easy, normal, hard or expert; only when unique), \"grade\" (easy, normal,\n"
    "  tricky, hard or expert; only when unique), \"family\" (the strongest rule family the\n"
    "  grade needed), \"ms\"}.\n"
    "  --uses adds \"uses\": per rule family, [looks, sides] when reasoning weakest rule\n"
    "  first (each time the weaker families stall, one look with the next that decides anything).\n"
    "  Exits 2 if any file could not be read as a level.\n";

} // namespace

int RunSolve(const std::vector<std::string>& args) {
    if (toolargs::IsHelp(args)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (args.empty())
        return toolargs::UsageError("solve", "no level file given", Usage);
    // Everything is scanned before the first level is solved, so --uses applies to all files even
    // when it stands after them, and an unknown option stops the command before any output.
    bool withUses = false;
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == "--uses")
            withUses = true;
        else if (a.size() > 1 && a[0] == '-')
            return toolargs::UsageError("solve", "unknown option " + a, Usage);
        else
            files.push_back(a);
    }
    bool allRead = true;
    for (const std::string& path : files) {
        nlohmann::ordered_json line;
        line["file"] = path;
        std::string error;
        const std::optional<GameGridData> level = LoadLevelFile(path, &error);
        if (!level) {
            std::fprintf(stderr, "%s: not a valid level: %s\n", path.c_str(), error.c_str());
            // The message goes to stderr for people and into the object for programs, which can
            // rely on one stdout line per file.
            line["error"] = error;
            std::printf("%s\n", line.dump().c_str());
            allRead = false;
            continue;
        }
        engine::LogCapture quiet; // the solver's notes on odd levels go to the JSON, not the console
        const auto start = std::chrono::steady_clock::now();
        const SettledLevel settled = SettleLevel(*level);
        const SolveResult& result = settled.Result;
        std::optional<ReasoningProfile> profile;
        if (withUses)
            profile = ProfileReasoning(*level);
        // The clock stops after the optional profiling, so with --uses "ms" covers both solving
        // and profiling.
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

        line["width"] = level->Width;
        line["height"] = level->Height;
        line["solutions"] = result.GaveUp ? -1 : result.NumSolutions;
        if (result.GaveUp)
            line["gave_up"] = true;
        // The key is present in every solved file's object; with no solution stored it holds an
        // empty array, not null.
        line["solution"] = result.Solutions.empty() ? std::vector<int>{} : result.Solutions[0];
        if (result.Solutions.size() >= 2)
            line["other_solution"] = result.Solutions[1];
        // Mind the crossed names: "difficulty" comes from the Grade field, while "grade" below is
        // derived from the strongest family. The two are tested separately.
        if (settled.Grade)
            line["difficulty"] = DifficultyName(*settled.Grade);
        if (settled.Family) {
            line["grade"] = GradeName(GradeOfFamily(*settled.Family));
            line["family"] = RuleFamilyKey(*settled.Family);
        }
        if (profile) {
            nlohmann::ordered_json uses;
            // The index is used for both arrays and cast to the family, so the enum must count up
            // from 0 in the arrays' order. A family with 3 looks and 10 sides is written as
            // [3,10]; unused ones are left out, and if none was used the value is null.
            for (int f = 0; f < NumRuleFamilies; ++f) {
                if (profile->Uses[f] > 0)
                    uses[RuleFamilyKey(static_cast<RuleFamily>(f))] = {profile->Uses[f], profile->Sides[f]};
            }
            line["uses"] = uses;
        }
        // Cuts to three decimals without rounding: 12.3456 becomes 12345 and then 12.345.
        line["ms"] = static_cast<double>(static_cast<int64_t>(ms * 1000.0)) / 1000.0;
        std::printf("%s\n", line.dump().c_str());
    }
    return allRead ? 0 : 2;
}
