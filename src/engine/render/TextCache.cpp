// TextCache: hashed look-up, texture creation on a miss, age-based eviction.
#include "engine/render/TextCache.h"

#include <functional>

namespace engine {

namespace {
uint64_t Mix(uint64_t h, uint64_t v) { return h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2)); }
} // namespace

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
    for (auto& [key, e] : _entries) {
        if (e.value.texture) SDL_DestroyTexture(e.value.texture);
    }
    _entries.clear();
}

const TextTexture& TextCache::Get(std::string_view text, Font* font, int pixelSize, int wrapWidth,
                                  HorizontalAlign align) {
    uint64_t h = std::hash<std::string_view>{}(text);
    h = Mix(h, reinterpret_cast<uintptr_t>(font));
    h = Mix(h, static_cast<uint64_t>(pixelSize));
    h = Mix(h, static_cast<uint64_t>(wrapWidth));
    h = Mix(h, static_cast<uint64_t>(align));
    auto [first, last] = _entries.equal_range(h);
    for (auto it = first; it != last; ++it) {
        Entry& e = it->second;
        if (e.font == font && e.size == pixelSize && e.wrap == wrapWidth && e.align == align && e.text == text) {
            e.lastUsed = _frame;
            return e.value;
        }
    }
    if (static_cast<int>(_entries.size()) >= kBudget) Evict();
    Entry e{std::string(text), font, pixelSize, wrapWidth, align, {}, _frame};
    _layout.Build(text, font, pixelSize, wrapWidth);
    e.value.width = _layout.width();
    e.value.height = _layout.height();
    e.value.missingGlyphs = _layout.hasMissingGlyphs();
    if (SDL_Surface* surface = _layout.Render(align)) {
        if (_renderer) {
            e.value.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            if (e.value.texture) {
                SDL_SetTextureBlendMode(e.value.texture, SDL_BLENDMODE_BLEND);
                ++_created;
            }
        }
        SDL_FreeSurface(surface);
    }
    return _entries.emplace(h, std::move(e))->second.value;
}

void TextCache::NextFrame() { ++_frame; }

void TextCache::Evict() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (_frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.value.texture) SDL_DestroyTexture(it->second.value.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
