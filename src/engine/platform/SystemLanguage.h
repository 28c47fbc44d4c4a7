// The device's language as the platform names it, read from the locale environment on Linux.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

// "English", "ChineseSimplified", "Unknown".
const char* SystemLanguageName(SystemLanguage language);

// A POSIX locale name ("pt_BR.UTF-8", "zh_TW", "sr@latin", "C") to a language.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

} // namespace engine
