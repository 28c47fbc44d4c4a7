// The game's sixteen languages, in the order the language popup lists them, with the names stored in
// the preferences ("PT_BR") and the column headings of the translation tables ("pt-BR").
#pragma once

#include <string_view>

enum class Locale : int {
    EN = 0,
    FR = 1,
    ES = 2,
    DE = 3,
    IT = 4,
    PT_BR = 5,
    RU = 6,
    JA = 7,
    KO = 8,
    ZH_HANS = 9,
    ZH_HANT = 10,
    SV = 11,
    DA = 12,
    TR = 13,
    NL = 14,
    CS = 15,
    NUM_LOCALES = 16, // the count, not a language
    INVALID = -1,     // no language chosen
};

constexpr int kNumLocales = static_cast<int>(Locale::NUM_LOCALES);

// EN to CS.
constexpr bool IsLanguage(Locale locale) {
    return static_cast<int>(locale) >= 0 && static_cast<int>(locale) < kNumLocales;
}

// The member's name: "EN", "PT_BR", "NUM_LOCALES", "INVALID"; "?" for a value outside the enumeration.
std::string_view LocaleName(Locale locale);
// The table column of a language ("en", "pt-BR", "zh-Hans"); empty for anything that is not one.
std::string_view LocaleColumnHeading(Locale locale);
// The language whose column heading is `heading`, ignoring letter case ("pt-br" too); INVALID otherwise.
Locale LocaleFromColumnHeading(std::string_view heading);
// Texts with a decimal comma in that language ("30,0"), the others a decimal point.
bool LocaleUsesDecimalComma(Locale locale);
