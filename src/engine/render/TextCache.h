// Text textures kept between frames, keyed by (text, font, pixel size, wrap width, alignment).
// Glyphs are stored white and tinted when drawn, so colour and fade changes reuse the texture;
// a hit allocates nothing. Entries unused for a while go once the cache grows past its budget.
// For an offscreen target the glyph coverage is also kept as 8-bit rows, which the painter
// blends straight into the surface instead of going through SDL's texture copy.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/TextLayout.h"

namespace engine {

class Font;

struct TextTexture {
    SDL_Texture* texture = nullptr; // null for empty text
    int width = 0, height = 0;
    bool missingGlyphs = false;
};

// A text's glyph coverage, one byte per texel, rows from the top.
struct TextCoverage {
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0;
};

class TextCache {
  public:
    explicit TextCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const TextTexture& Get(std::string_view text, Font* font, int pixelSize, int wrapWidth = 0,
                           HorizontalAlign align = HorizontalAlign::Left);
    // Advances the cache's clock; called once per frame.
    void NextFrame();
    void Clear();
    int size() const { return static_cast<int>(_entries.size()); }
    // Textures created since the cache was made (for checks that steady frames make none).
    int64_t texturesCreated() const { return _created; }

    // Whether texts made from now on also keep their coverage (for a direct software target).
    void SetKeepCoverage(bool keep) { _keepCoverage = keep; }
    bool keepsCoverage() const { return _keepCoverage; }
    // The coverage behind one of this cache's textures; nullptr for any other texture or for a
    // text made while coverage was not kept.
    const TextCoverage* CoverageOf(SDL_Texture* texture) const;

    static constexpr int kBudget = 768;
    static constexpr int kKeepFrames = 120;

  private:
    struct Entry {
        std::string text;
        Font* font;
        int size, wrap;
        HorizontalAlign align;
        TextTexture value;
        int64_t lastUsed;
        std::vector<uint8_t> coverageBytes;
        TextCoverage coverage;
    };
    void Evict();
    void Forget(const Entry& e);

    SDL_Renderer* _renderer;
    std::unordered_multimap<uint64_t, Entry> _entries;
    // Map nodes never move, so pointers into entries stay good until the entry is erased.
    std::unordered_map<SDL_Texture*, const TextCoverage*> _coverageByTexture;
    bool _keepCoverage = false;
    TextLayout _layout;
    int64_t _frame = 0;
    int64_t _created = 0;
};

} // namespace engine
