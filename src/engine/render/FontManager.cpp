// FontManager: fontconfig look-ups, the fallback chain and the named fonts.
#include "engine/render/FontManager.h"

#include <fontconfig/fontconfig.h>

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"

namespace engine {

namespace {

// Maps font names to Font objects and asks fontconfig which files stand behind them. GetFont
// returns a stored Font when the key matches; otherwise it puts the named face first, appends the
// fallback chain and keeps the result, so the returned pointer lasts as long as the manager.
// FindFamily and FindCovering both build a pattern and hand it to MatchFace, each with its own
// test of whether the best match is what was asked for. Family names compare without regard to
// case, stored keys exactly.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<FontFace> FaceOf(FcPattern* match) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file)
        return std::nullopt;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The file string belongs to the pattern, so it is copied into the FontFace before MatchFace
    // destroys the match.
    return FontFace{reinterpret_cast<const char*>(file), index};
}

// Completes the pattern with the configuration's defaults, asks for the best match and returns its
// face when `accept` takes it (fontconfig always answers with something). Frees the pattern.
template <class Accept> std::optional<FontFace> MatchFace(FcPattern* pattern, Accept accept) {
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::optional<FontFace> face;
    if (match) {
        if (accept(match))
            face = FaceOf(match);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return face;
}

// The rounded faces first; a wide Latin/Cyrillic/Greek face; then Korean (the CJK fallback lacks
// most Hangul syllables) and CJK.
constexpr std::string_view kChain[] = {"Comfortaa",          "Quicksand",   "DejaVu Sans",
                                       "NanumSquareRound",   "NanumGothic", "Noto Sans CJK JP",
                                       "Droid Sans Fallback"};

} // namespace

FontManager& FontManager::Instance() {
    static FontManager manager;
    return manager;
}

FontManager::FontManager() {
    // Font::Face starts SDL_ttf too, so it may already be running; TTF_Init counts its calls, and
    // a second one would need a second TTF_Quit.
    _ttfReady = TTF_WasInit() || TTF_Init() == 0;
    if (!_ttfReady)
        Log::Error(std::string("Failed to start the font library: ") + TTF_GetError());
}

FontManager::~FontManager() {
    CloseAll();
}

void FontManager::CloseAll() {
    for (auto& font : _fonts)
        font->CloseFaces();
}

std::optional<FontFace> FontManager::FindFamily(std::string_view family) {
    if (!FcInit())
        return std::nullopt;
    // A string_view need not end in a zero, which fontconfig's C strings require.
    const std::string name(family);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(""));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    return MatchFace(pattern, [&](FcPattern* match) {
        // Only the family asked for counts.
        FcChar8* got = nullptr;
        // A font can carry several family names, for instance one per language, so they are
        // compared in turn before the match is turned down.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &got) == FcResultMatch; ++i) {
            if (SameName(reinterpret_cast<const char*>(got), family))
                return true;
        }
        return false;
    });
}

std::optional<FontFace> FontManager::FindCovering(uint32_t cp) {
    if (!FcInit())
        return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, cp);
    FcPatternAddCharSet(pattern, FC_CHARSET, set);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcCharSetDestroy(set); // the pattern holds its own copy
    return MatchFace(pattern, [cp](FcPattern* match) {
        FcCharSet* has = nullptr;
        // The best match may still lack the character, so its own character set is checked.
        return FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && has &&
               FcCharSetHasChar(has, cp);
    });
}

std::vector<FontFace> FontManager::FallbackChain() {
    std::vector<FontFace> chain;
    // Families that are not installed are left out; the others keep their order, which is the
    // order Font::SearchFace tries them in.
    for (std::string_view family : kChain) {
        if (auto face = FindFamily(family))
            chain.push_back(*face);
    }
    return chain;
}

Font* FontManager::GetFont(std::string_view name) {
    // "default" in any casing and the empty name share one key, and so one Font.
    const std::string key =
        (name.empty() || SameName(name, "Default")) ? std::string("Default") : std::string(name);
    for (auto& font : _fonts) {
        if (font->name() == key)
            return font.get();
    }
    std::vector<FontFace> faces;
    if (key != "Default") {
        const std::string fontPath = "Fonts/" + key;
        // A file in the resources wins over an installed family of the same name.
        if (auto file = Resources::ResolvePath(fontPath, {".ttf", ".otf", ".ttc"})) {
            faces.push_back({file->string(), 0});
        } else if (auto face = FindFamily(key)) {
            faces.push_back(*face);
        } else {
            if (std::find(_warned.begin(), _warned.end(), key) == _warned.end()) {
                Log::Warning("Font not found: " + key + ", using the default font");
                _warned.push_back(key);
            }
            // Nothing is stored under the unknown key, so a later call searches again, and _warned
            // keeps the log to one line. The nested call has the key "Default" and skips this
            // branch, so it goes no deeper.
            return DefaultFont();
        }
    }
    for (FontFace& face : FallbackChain()) {
        // The named font may be a chain member itself: "Quicksand" as an installed family turns up
        // again with the same path and index, and only its first place is kept.
        const bool dup = std::any_of(faces.begin(), faces.end(), [&](const FontFace& f) {
            return f.path == face.path && f.index == face.index;
        });
        if (!dup)
            faces.push_back(std::move(face));
    }
    if (faces.empty())
        Log::Error("No font found on this machine; text will not be drawn");
    _fonts.push_back(std::make_unique<Font>(key, std::move(faces)));
    return _fonts.back().get();
}

} // namespace engine
