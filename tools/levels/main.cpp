// corvel-levels: dispatches to the subcommand named by the first argument.
#include "Commands.h"
#include "engine/base/Version.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Pairs a command name with the function that runs it and the summary shown in the help. Main
// looks the first argument up in a table of these and returns the chosen function's result as the
// exit code. PrintUsage walks the same table.
struct Subcommand {
    const char* name;
    int (*run)(const std::vector<std::string>&);
    const char* summary;
};

// One row here both lists a command in the help and makes it callable. Names must match the
// argument exactly.
const Subcommand subcommands[] = {
    {"check", RunCheck, "validate level files and whether their stored solutions solve them"},
    {"generate", RunGenerate, "generate level files with the loop generator"},
    {"daily", RunDaily, "print the daily puzzle of a date and size as level JSON"},
    {"progress", RunProgress, "print a player's progress file as JSON"},
    {"solve", RunSolve, "solve level files"},
    {"explain", RunExplain, "print the reasoning steps a player would take on a level"},
};

void PrintUsage(std::FILE* out) {
    std::fprintf(
        out, "usage: corvel-levels <command> [arguments]   (corvel-levels <command> --help)\n\ncommands:\n");
    for (const Subcommand& s : subcommands) {
        std::fprintf(out, "  %-10s %s\n", s.name, s.summary);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (engine::PrintVersionIfAsked(argc, argv, "corvel-levels")) {
        return 0;
    }
    // The tool reports problems itself; log lines would repeat them on the console.
    engine::Log::SetConsoleEnabled(false);
    // A missing command is an error, so the usage goes to stderr with code 2; help that was asked
    // for goes to stdout with code 0.
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintUsage(stdout);
        return 0;
    }
    // Relies on the argc check above; with just a command name the range is empty.
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const Subcommand& s : subcommands) {
        if (name == s.name) {
            return s.run(args);
        }
    }
    std::fprintf(stderr, "corvel-levels: unknown command \"%s\"\n", name.c_str());
    PrintUsage(stderr);
    return 2;
}
