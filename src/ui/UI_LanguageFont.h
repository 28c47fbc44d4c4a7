// The font that draws a language's texts: the first installed family of the language's list in the
// font table (framework/LanguageFonts); the engine's font then fills the code points that family
// lacks from its own chain.
#pragma once

#include "framework/Locale.h"

namespace engine {
class Font;
class Text;
} // namespace engine

class UI_LanguageFont {
  public:
    // nullptr: the engine's default font (also when no family of the list is installed).
    static engine::Font* ForLocale(Locale locale);
    static engine::Font* Current();
    // Gives the text the current language's font.
    static void Apply(engine::Text& text);
    // Looks the families up again on next use (after the font table was reloaded).
    static void Forget();
};
