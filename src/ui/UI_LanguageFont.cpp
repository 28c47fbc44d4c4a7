// Per-language fonts, looked up once per language.
#include "ui/UI_LanguageFont.h"

#include <array>

#include "engine/render/FontManager.h"
#include "engine/ui/Text.h"
#include "framework/LanguageFonts.h"
#include "framework/zoLocalisationManager.h"

namespace {

// Remembers which font each language uses, so the font table is searched at most once per language
// until Forget clears the results. ForLocale searches and fills the shared cache; Current and
// Apply reach it through the locale in use.
struct Chosen {
    bool looked = false;
    engine::Font* font = nullptr;
};

std::array<Chosen, kNumLocales>& Cache() {
    static std::array<Chosen, kNumLocales> cache;
    return cache;
}

} // namespace

engine::Font* UI_LanguageFont::ForLocale(Locale locale) {
    // A locale that is no language must not become an index into the cache.
    if (!IsLanguage(locale))
        return nullptr;
    Chosen& chosen = Cache()[static_cast<size_t>(locale)];
    if (!chosen.looked) {
        // Set before the search, so that finding no family is remembered too.
        chosen.looked = true;
        for (const std::string& family : LanguageFonts::FamiliesFor(locale)) {
            if (engine::FontManager::FindFamily(family)) {
                chosen.font = engine::FontManager::Instance().GetFont(family);
                break;
            }
        }
    }
    return chosen.font;
}

engine::Font* UI_LanguageFont::Current() {
    return ForLocale(zoLocalisationManager::Instance()->GetCurrentLocale());
}

void UI_LanguageFont::Apply(engine::Text& text) {
    text.font = Current();
}

void UI_LanguageFont::Forget() {
    Cache() = {};
}
