// Finds the machine's fonts through fontconfig and hands out the game's fonts by name. Every font
// falls back to a Latin/Cyrillic face and to a CJK face, and, for any other code point, to whatever
// system font fontconfig reports as covering it, so no language shows a missing glyph.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

class FontManager {
  public:
    static FontManager& Instance();
    ~FontManager();

    // "" or "Default": the rounded default. Otherwise a family name known to fontconfig
    // ("Quicksand"), or a font file under the resources' "Fonts/" folder (name without extension).
    // Unknown names log a warning once and yield the default font.
    Font* GetFont(std::string_view name = {});
    Font* DefaultFont() { return GetFont({}); }

    // The file of an installed family, when fontconfig has exactly that family.
    static std::optional<FontFace> FindFamily(std::string_view family);
    // A system face that covers cp, when any does.
    static std::optional<FontFace> FindCovering(uint32_t cp);

    // Closes every face (before TTF_Quit; fonts reopen lazily if used again).
    void CloseAll();

  private:
    FontManager();
    std::vector<FontFace> FallbackChain();

    std::vector<std::unique_ptr<Font>> _fonts;
    std::vector<std::string> _warned;
    bool _ttfReady = false;
};

} // namespace engine
