// corvel-levels progress: prints the totals and world entries of a player's progress file
// ("user_progress_data.xmlsav") as one JSON object, for players and support looking inside a save.
#include "Commands.h"
#include "ToolArgs.h"

#include <cstdio>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/base/AtomicFile.h"
#include "framework/XmlSerializer.h"
#include "game/UserGameData.h"

namespace {

// Loads one progress file in two stages, raw text and then an XML record, and copies chosen fields
// into a JSON object printed on a single line. A wrong argument count returns 2, and a file that
// cannot be read or parsed returns 1 with nothing on stdout.
constexpr const char* Usage = "usage: corvel-levels progress FILE\n"
                              "  Prints the stars, points, hints and world entries of a progress file\n"
                              "  (user_progress_data.xmlsav) as one JSON object.\n";

} // namespace

int RunProgress(const std::vector<std::string>& args) {
    if (toolargs::IsHelp(args)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (args.size() != 1) {
        return toolargs::UsageError("progress", "expected one progress file", Usage);
    }
    const std::string& path = args[0];
    const std::optional<std::string> text = engine::AtomicFile::Read(path);
    if (!text) {
        std::fprintf(stderr, "corvel-levels progress: cannot read %s\n", path.c_str());
        return 1;
    }
    UserGameData progress;
    // The XML reader reports bad input by throwing, so the exception is turned into a message and
    // an exit code here.
    try {
        progress = zo::xml::ReadDocument<UserGameData>(*text);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "corvel-levels progress: %s is not a progress record (%s)\n", path.c_str(),
                     e.what());
        return 1;
    }
    // The ordered variant keeps keys in the order they are inserted, so the assignments below fix
    // the order of the output.
    nlohmann::ordered_json out;
    out["NumStars"] = progress.NumStars;
    out["NumPoints"] = progress.NumPoints;
    out["NumHints"] = progress.NumHints;
    // Made an object explicitly: a default-constructed value is null, and a save without world
    // entries would then print null instead of {}.
    nlohmann::ordered_json worlds = nlohmann::ordered_json::object();
    for (const auto& [id, world] : progress.WorldProgressContainer) {
        worlds[id] = {{"WorldIsUnlocked", world.WorldIsUnlocked},
                      {"NumLevelsCompleted", world.NumLevelsCompleted}};
    }
    out["Worlds"] = std::move(worlds);
    std::printf("%s\n", out.dump().c_str());
    return 0;
}
