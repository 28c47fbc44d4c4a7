// The layers of src/ as cmake/CorvelLayers.cmake lists them, and the rule an #include must follow: a
// file includes only from a folder of its own or a lower rank whose library its own library links
// (directly or through the libraries it links); SDL's own headers only where a library links SDL.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

struct Layer {
    std::string Folder; // under src/, e.g. "engine/base"
    int Rank = 0;       // folders joined by "|" in the list share a rank
    std::string Library;
};

struct LayerTable {
    std::vector<Layer> Layers;
    // Every library with the libraries it reaches through its links, itself included.
    std::map<std::string, std::set<std::string>> Reaches;
    std::set<std::string> SdlLibraries; // those that link SDL themselves

    // The layer of a path relative to src/ ("game/GameplayManager.h"), by its longest folder prefix.
    std::optional<Layer> LayerOf(std::string_view pathInSrc) const;
};

// Reads the list, one entry a line: "LIBRARY FOLDER... [: LINKS...]". A link to a library not listed
// before it is an error, as in the build; errors go to `errors`, one line each.
LayerTable ParseLayerTable(std::string_view text, std::vector<std::string>& errors);

// Whether the header named by an include is one of SDL's ("SDL.h", "SDL2/SDL_ttf.h").
bool IsSdlHeader(std::string_view included);

// Why `fromFile` (relative to src/) must not include `included`; nothing when it may. Includes that
// name no layer (the standard library, nlohmann, a file beside the includer) are always allowed.
std::optional<std::string> Violation(const LayerTable& table, std::string_view fromFile,
                                     std::string_view included);

// Every violation under the src/ folder `root`, one line each: "src/<file>:<line>: <why>".
std::vector<std::string> CheckTree(const LayerTable& table, const std::filesystem::path& root);

} // namespace layers
