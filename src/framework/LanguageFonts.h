// Which font families draw each language, from the resource "Data/LanguageFonts": per column heading
// a list of fontconfig family names, best first. The font library has no fallback of its own, so the
// first family of the list that is installed draws the language's texts and the later ones fill the
// code points it lacks (the Latin letters of a Japanese text, the other languages' names).
#pragma once

#include <string>
#include <vector>

#include "framework/Locale.h"

class LanguageFonts {
  public:
    static constexpr const char* Resource = "Data/LanguageFonts";

    // The families for a language; empty (the engine's default font) when the table lacks it, cannot
    // be read or for a non-language, each logged once.
    static const std::vector<std::string>& FamiliesFor(Locale locale);
    // Parses a table text into the sixteen lists; false (logged) when it is not a JSON object of
    // lists of names. Languages the text lacks get empty lists.
    static bool Parse(const std::string& text, std::vector<std::vector<std::string>>& out);
    // Reads the resource again on next use.
    static void Reload();
};
