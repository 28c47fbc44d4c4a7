// The language table: member names and column headings.
#include "framework/Locale.h"

#include <cctype>

namespace {

// Keeps one constant row per language and answers lookups in both directions: from enum value to
// name, heading or decimal mark by direct indexing, and from heading back to enum value by a
// linear scan. IsLanguage guards each lookup by value, so NUM_LOCALES and INVALID never reach the
// array. The returned views point at string literals and stay valid for the whole run.
struct LocaleRow {
    std::string_view name;
    std::string_view heading;
    bool decimalComma;
};

// A row's position is its enum value, so rows and enumerators must keep the same order; a missing
// last row would compile as empty views.
constexpr LocaleRow kRows[kNumLocales] = {
    {"EN", "en", false},
    {"FR", "fr", true},
    {"ES", "es", true},
    {"DE", "de", true},
    {"IT", "it", true},
    {"PT_BR", "pt-BR", true},
    {"RU", "ru", true},
    {"JA", "ja", false},
    {"KO", "ko", false},
    {"ZH_HANS", "zh-Hans", false},
    {"ZH_HANT", "zh-Hant", false},
    {"SV", "sv", true},
    {"DA", "da", true},
    {"TR", "tr", true},
    {"NL", "nl", true},
    {"CS", "cs", true},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, hence the cast for bytes above
        // 127.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string_view LocaleName(Locale locale) {
    if (IsLanguage(locale))
        return kRows[static_cast<int>(locale)].name;
    if (locale == Locale::NUM_LOCALES)
        return "NUM_LOCALES";
    if (locale == Locale::INVALID)
        return "INVALID";
    return "?";
}

std::string_view LocaleColumnHeading(Locale locale) {
    return IsLanguage(locale) ? kRows[static_cast<int>(locale)].heading : std::string_view();
}

Locale LocaleFromColumnHeading(std::string_view heading) {
    for (int i = 0; i < kNumLocales; ++i) {
        if (SameIgnoringCase(kRows[i].heading, heading))
            return static_cast<Locale>(i);
    }
    return Locale::INVALID;
}

bool LocaleUsesDecimalComma(Locale locale) {
    return IsLanguage(locale) && kRows[static_cast<int>(locale)].decimalComma;
}
