// Locale names to languages by their ISO 639 codes.
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

namespace {

// Maps languages to names and locale strings to languages, using constant tables and no changing
// state. A name lookup scans the main table by language. A locale lookup lowercases the text, cuts
// off the language part, settles Chinese by script or territory, then tries the main table's codes
// and last the aliases. Whatever matches nowhere comes out as Unknown.
struct Entry {
    SystemLanguage language;
    const char* name;
    const char* code;
};

// Codes must be lower case, since they are compared with lowercased text. An empty code marks a
// row that serves only the name lookup; the two Chinese variants are chosen in
// SystemLanguageFromLocale() instead.
constexpr Entry kEntries[] = {
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "nb"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Hindi, "Hindi", "hi"},
    {SystemLanguage::Unknown, "Unknown", ""},
};

// Other codes of the same languages.
constexpr std::pair<const char*, SystemLanguage> kAliases[] = {
    {"no", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"iw", SystemLanguage::Hebrew},        {"in", SystemLanguage::Indonesian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian},
};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

// The returned pointer is to a string literal, so it stays valid and must not be freed.
const char* SystemLanguageName(SystemLanguage language) {
    for (const Entry& e : kEntries) {
        if (e.language == language) {
            return e.name;
        }
    }
    return "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string name = Lower(locale);
    const size_t end = name.find_first_of("_-.@");
    // "pt_BR.UTF-8" is lowercased to "pt_br.utf-8" and cut at index 2, giving "pt". Without a
    // separator, end is npos and the whole name is taken.
    const std::string language = name.substr(0, end);
    // "C.UTF-8" and "POSIX" name the neutral locale and not a language.
    if (language.empty() || language == "c" || language == "posix") {
        return SystemLanguage::Unknown;
    }
    if (language == "zh") {
        // Traditional in Taiwan, Hong Kong and Macau or when the script says so; simplified for the
        // mainland and Singapore; otherwise unsaid.
        const std::string rest = end == std::string::npos ? std::string() : name.substr(end);
        // The script may stand anywhere in the rest, but a territory counts only directly after
        // the language. So "zh_Hans_HK" fails this test, as its rest starts with "_hans", and
        // becomes simplified below.
        if (rest.find("hant") != std::string::npos || rest.starts_with("_tw") || rest.starts_with("_hk") ||
            rest.starts_with("_mo") || rest.starts_with("-tw") || rest.starts_with("-hk")) {
            return SystemLanguage::ChineseTraditional;
        }
        if (rest.find("hans") != std::string::npos || rest.starts_with("_cn") || rest.starts_with("_sg") ||
            rest.starts_with("-cn") || rest.starts_with("-sg")) {
            return SystemLanguage::ChineseSimplified;
        }
        return SystemLanguage::Chinese;
    }
    for (const Entry& e : kEntries) {
        // Rows without a code are passed over. "zh" never gets this far, as the branch above has
        // returned.
        if (e.code[0] != '\0' && language == e.code) {
            return e.language;
        }
    }
    // Reached only when no main code matched: "nn_NO" gives "nn", which has no row of its own, and
    // ends as Norwegian.
    for (const auto& [code, lang] : kAliases) {
        if (language == code) {
            return lang;
        }
    }
    return SystemLanguage::Unknown;
}

} // namespace engine
