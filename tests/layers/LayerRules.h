// The layers of src/, lowest first, and the rule an #include must follow: a file includes only from
// its own layer and the layers below; an SDL-free layer includes nothing that uses SDL; SDL's own
// headers appear only in the SDL part of src/engine.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

struct Layer {
    std::string_view Folder; // under src/, e.g. "engine/base"
    int Rank = 0;            // a file may include a layer of the same or a lower rank
    bool SdlFree = false;
};

// The layer of a path relative to src/ ("game/GameplayManager.h"), by its longest folder prefix.
std::optional<Layer> LayerOf(std::string_view pathInSrc);

// Whether the header named by an include is one of SDL's ("SDL.h", "SDL2/SDL_ttf.h").
bool IsSdlHeader(std::string_view included);

// Why `fromFile` (relative to src/) must not include `included`; nothing when it may. Includes that
// name no layer (the standard library, nlohmann, a file beside the includer) are always allowed.
std::optional<std::string> Violation(std::string_view fromFile, std::string_view included);

// Every violation under the src/ folder `root`, one line each: "src/<file>:<line>: <why>".
std::vector<std::string> CheckTree(const std::filesystem::path& root);

} // namespace layers
