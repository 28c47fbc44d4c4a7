// The layer table and the include scan.
#include "LayerRules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>

namespace layers {

namespace {

// Same-rank layers may include each other (scene and input are one SDL-free step of the engine).
constexpr std::array<Layer, 13> kLayers{{
    {"engine/base", 0, true},
    {"engine/scene", 1, true},
    {"engine/input", 1, true},
    {"engine", 2, false},
    {"framework", 3, true},
    {"framework/sound", 4, false},
    {"puzzle", 5, true},
    {"game", 6, true},
    {"board", 7, false},
    {"services", 8, false},
    {"ui", 9, false},
    {"editor", 10, false},
    {"app", 11, false},
}};

// The slash after the folder name is required, so "engine" holds "engine/Log.h" but not
// "engineer/Log.h". The strict size check comes first because it keeps the index
// path[folder.size()] inside the path.
bool InFolder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
           path[folder.size()] == '/';
}

std::string Describe(const Layer& layer) {
    return std::string(layer.Folder);
}

} // namespace

std::optional<Layer> LayerOf(std::string_view pathInSrc) {
    std::optional<Layer> best;
    for (const Layer& layer : kLayers) {
        // Nested folders match more than one row: "engine/base/Log.h" is in both "engine" and
        // "engine/base". Keeping the longest match makes the result independent of the order of
        // the table.
        if (InFolder(pathInSrc, layer.Folder) && (!best || layer.Folder.size() > best->Folder.size())) {
            best = layer;
        }
    }
    return best;
}

bool IsSdlHeader(std::string_view included) {
    if (included.substr(0, 5) == "SDL2/") {
        return true;
    }
    // The fourth character must be a dot or an underscore, so "SDL.h" and "SDL_log.h" count but a
    // header such as "SDLExtra.h" does not.
    return included.substr(0, 3) == "SDL" &&
           (included.size() > 3 && (included[3] == '.' || included[3] == '_'));
}

std::optional<std::string> Violation(std::string_view fromFile, std::string_view included) {
    const std::optional<Layer> from = LayerOf(fromFile);
    // Checked before the include itself, so a file in an unlisted folder is refused even for a
    // standard header, and a new folder can't escape the rule unnoticed.
    if (!from) {
        return std::string(fromFile) + " is in no layer: add its folder to the layer table";
    }
    // This has to come before the layer lookup: SDL's headers are in no layer and would pass there
    // as outside headers.
    if (IsSdlHeader(included)) {
        // An exact comparison is enough, since engine/render and the like resolve to the layer
        // "engine", while base, scene and input resolve to rows of their own.
        if (from->Folder != "engine") {
            return Describe(*from) + " includes the SDL header " + std::string(included) +
                   ": SDL is used only in src/engine (outside base, scene and input)";
        }
        return std::nullopt;
    }
    const std::optional<Layer> to = LayerOf(included);
    if (!to) {
        return std::nullopt;
    }
    if (to->Rank > from->Rank) {
        return Describe(*from) + " includes " + std::string(included) + " from " + Describe(*to) +
               ", a higher layer";
    }
    // Rank alone would let this through: game (6) may include downward, but framework/sound (4)
    // uses SDL, so it is refused here.
    if (from->SdlFree && !to->SdlFree) {
        return Describe(*from) + " (SDL-free) includes " + std::string(included) + " from " + Describe(*to) +
               ", which uses SDL";
    }
    return std::nullopt;
}

std::vector<std::string> CheckTree(const std::filesystem::path& root) {
    // Static, so the pattern is compiled once. It is anchored at the start of the line, so an
    // include behind "//" is not matched; group 1 is the path without its quotes or brackets.
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".hpp")) {
            continue;
        }
        // generic_string gives forward slashes on every platform, which InFolder depends on.
        const std::string relative = entry.path().lexically_relative(root).generic_string();
        std::ifstream in(entry.path());
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            std::smatch match;
            if (!std::regex_search(text, match, include)) {
                continue;
            }
            if (std::optional<std::string> why = Violation(relative, match[1].str())) {
                found.push_back("src/" + relative + ":" + std::to_string(line) + ": " + *why);
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace layers
