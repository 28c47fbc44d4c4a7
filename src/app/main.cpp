// The corvel executable: parse the options, start the run's log file, then run the game, the level
// editor or the headless smoke scene.
#include "app/CommandLine.h"
#include "app/DataFolderGuard.h"
#include "app/EditorRun.h"
#include "app/EngineRun.h"
#include "app/GameRun.h"
#include "app/PlayScript.h"
#include "app/ScreenRegistry.h"
#include "app/SmokeRun.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string error;
    const app::CommandLine options =
        app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!error.empty()) {
        std::fprintf(stderr, "corvel: %s\n(corvel --help lists the options)\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(app::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s\n", app::CommandLine::VersionLine().c_str());
        return 0;
    }
    if (!options.play.empty()) {
        // A bad script stops before anything starts or is written.
        if (!app::PlayScript::Load(options.play, options.width, options.height, error)) {
            std::fprintf(stderr, "corvel: %s: %s\n", options.play.c_str(), error.c_str());
            return 2;
        }
    }
    if (options.listScreens) {
        const auto& registry = app::ScreenRegistry::Instance();
        for (const std::string& name : options.listExamples ? registry.ExampleNames() : registry.Names()) {
            std::printf("%s\n", name.c_str());
        }
        return 0;
    }
    // Before the first write into the data folder: one copy at a time.
    const app::DataFolderHold hold = app::HoldDataFolder(options);
    if (hold.refused) {
        return hold.status;
    }
    const auto logFile = app::StartLogFile(options);
    if (options.editor) {
        return app::RunEditor(options);
    }
    // Headless without a puzzle, a screen or a play script is the engine's smoke scene; a window
    // always plays.
    const bool game =
        options.playsGame() || !options.screen.empty() || !options.play.empty() || !options.headless;
    return game ? app::RunGame(options) : app::RunSmoke(options);
}
