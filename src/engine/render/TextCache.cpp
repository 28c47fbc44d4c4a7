// TextCache: hashed look-up, texture (and coverage) creation on a miss, age-based eviction.
#include "engine/render/TextCache.h"

#include "engine/render/Painter.h"

#include <functional>

namespace engine {

namespace {
// Turns repeated requests for the same text into one SDL texture: Get hashes the key, compares the
// candidates in full, and only on a miss lays the text out, uploads it and stores the result. A
// hit stamps the entry with the current frame, and Evict uses that stamp to drop what has gone
// idle. Textures and coverage belong to the entries while a side map finds coverage by texture, so
// the two have to be cleaned up together.
uint64_t Mix(uint64_t h, uint64_t v) {
    return h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}
} // namespace

// The textures must go while their renderer still exists, since SDL frees a renderer's textures
// along with it.
TextCache::~TextCache() {
    Clear();
}

void TextCache::Clear() {
    for (auto& [key, e] : _entries) {
        if (e.value.texture)
            SDL_DestroyTexture(e.value.texture);
    }
    _entries.clear();
    _coverageByTexture.clear();
}

// Drops the side map's record along with the texture: SDL may hand the same address to a later
// texture, which would then find a pointer into an erased entry. The caller still has to erase the
// entry itself.
void TextCache::Forget(const Entry& e) {
    if (!e.value.texture)
        return;
    _coverageByTexture.erase(e.value.texture);
    SDL_DestroyTexture(e.value.texture);
}

const TextCoverage* TextCache::CoverageOf(SDL_Texture* texture) const {
    if (!texture || _coverageByTexture.empty())
        return nullptr;
    const auto it = _coverageByTexture.find(texture);
    return it == _coverageByTexture.end() ? nullptr : it->second;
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
        if (e.font == font && e.size == pixelSize && e.wrap == wrapWidth && e.align == align &&
            e.text == text) {
            e.lastUsed = _frame;
            return e.value;
        }
    }
    // The budget is soft: entries used lately survive the pass, so the map can grow past 768.
    if (static_cast<int>(_entries.size()) >= kBudget)
        Evict();
    Entry e{std::string(text), font, pixelSize, wrapWidth, align, {}, _frame, {}, {}};
    _layout.Build(text, font, pixelSize, wrapWidth);
    e.value.width = _layout.width();
    e.value.height = _layout.height();
    e.value.missingGlyphs = _layout.hasMissingGlyphs();
    if (SDL_Surface* surface = _layout.Render(align)) {
        if (_renderer) {
            e.value.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            if (e.value.texture) {
                TagTexture(e.value.texture);
                SDL_SetTextureBlendMode(e.value.texture, SDL_BLENDMODE_BLEND);
                ++_created;
            }
        }
        if (_keepCoverage && e.value.texture && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
            // The layout draws white glyphs: their alpha is the whole of the text.
            e.coverageBytes.resize(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
            for (int y = 0; y < surface->h; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
                uint8_t* out =
                    e.coverageBytes.data() + static_cast<size_t>(y) * static_cast<size_t>(surface->w);
                for (int x = 0; x < surface->w; ++x)
                    out[x] = static_cast<uint8_t>(row[x] >> 24);
            }
        }
        SDL_FreeSurface(surface);
    }
    // The coverage pointers are set only after the move, because the side map needs the address
    // inside the stored entry, not inside the local one.
    Entry& stored = _entries.emplace(h, std::move(e))->second;
    if (!stored.coverageBytes.empty()) {
        stored.coverage = {stored.coverageBytes.data(), stored.value.width, stored.value.height};
        _coverageByTexture[stored.value.texture] = &stored.coverage;
    }
    return stored.value;
}

void TextCache::NextFrame() {
    ++_frame;
}

void TextCache::Evict() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // An entry last used in frame 10 survives a pass in frame 130 (120 is not above 120) and
        // goes in one in frame 131.
        if (_frame - it->second.lastUsed > kKeepFrames) {
            Forget(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
