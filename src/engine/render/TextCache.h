// Text textures kept between frames, keyed by (text, font, pixel size, wrap width, alignment).
// Glyphs are stored white and tinted when drawn, so colour and fade changes reuse the texture;
// a hit allocates nothing. Entries unused for a while go once the cache grows past its budget.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/TextLayout.h"

namespace engine {

class Font;

struct TextTexture {
    SDL_Texture* texture = nullptr; // null for empty text
    int width = 0, height = 0;
    bool missingGlyphs = false;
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
    };
    void Evict();

    SDL_Renderer* _renderer;
    std::unordered_multimap<uint64_t, Entry> _entries;
    TextLayout _layout;
    int64_t _frame = 0;
    int64_t _created = 0;
};

} // namespace engine
