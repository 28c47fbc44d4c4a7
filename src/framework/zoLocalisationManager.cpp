// The language choice and the reading of the two translation tables.
#include "framework/zoLocalisationManager.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/TextResolver.h"
#include "framework/zoLocalisationListener.h"
#include "framework/zoPrefs.h"

using engine::Log;

namespace {

// Chooses a language and fills one dictionary from two tables of separated text. InitLanguage
// picks the locale, either through SetLanguage, which also stores it, or straight through
// MakeCurrent, which does not. MakeCurrent sets the locale and then reloads, because the locale
// decides which column is read. Parsing works on views into the table texts and copies only what
// enters the dictionary. GetString loads on demand, so it also works before a language change has
// triggered a load, provided both tables are assigned.
constexpr const char* kWhiteSpace = " \t\r\n\v\f";

// Returns a view into `text`, not a copy. For " STR_OK\r" the first kept index is 1 and the last
// is 6, so six characters remain. Blank text returns early, as there would be no first index to
// count from.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

// Every piece between separators, empty pieces included ("a||b" has three; "" has one).
void Split(std::string_view text, char separator, std::vector<std::string_view>& out) {
    // Clearing keeps the vector's capacity, so ReadRows can reuse one buffer for row after row.
    // The pieces are views, so the split text must outlive them.
    out.clear();
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, end - start));
        // For "a||b" the starts are 0, 2 and 3, giving "a", "" and "b". After a trailing separator
        // the start equals the size, and the next pass adds one empty piece.
        start = end + 1;
    }
}

// The first row, without splitting the whole table.
std::string_view FirstRow(std::string_view table, char separator) {
    // Without a separator, find gives npos and substr returns the whole table, so a table of one
    // row still works.
    return table.substr(0, table.find(separator));
}

// -1 marks a heading that was not found; `cells` lets the two tables be compared by width.
struct Columns {
    int identifier = -1;
    int language = -1;
    size_t cells = 0;
};

// Cells are compared exactly, without trimming. The header "UNIQUE_ENUM|en|fr" with heading "fr"
// gives identifier 0, language 2 and 3 cells.
Columns FindColumns(std::string_view header, char separator, std::string_view heading) {
    std::vector<std::string_view> cells;
    Split(header, separator, cells);
    Columns columns;
    columns.cells = cells.size();
    for (size_t i = 0; i < cells.size(); ++i) {
        // The last occurrence of a heading counts.
        if (cells[i] == "UNIQUE_ENUM")
            columns.identifier = static_cast<int>(i);
        // Without the check for an empty heading, an empty header cell would pass as the language
        // column.
        if (!heading.empty() && cells[i] == heading)
            columns.language = static_cast<int>(i);
    }
    return columns;
}

struct DeviceLanguageRow {
    std::string_view platformName;
    Locale locale;
};

// Several platform names may lead to one locale, as the first two rows do. SupportedRow compares
// names exactly, so the spelling here must equal the platform's.
constexpr DeviceLanguageRow kDeviceLanguages[] = {
    {"Chinese", Locale::ZH_HANS},
    {"ChineseSimplified", Locale::ZH_HANS},
    {"ChineseTraditional", Locale::ZH_HANT},
    {"Czech", Locale::CS},
    {"Danish", Locale::DA},
    {"Dutch", Locale::NL},
    {"English", Locale::EN},
    {"French", Locale::FR},
    {"German", Locale::DE},
    {"Italian", Locale::IT},
    {"Japanese", Locale::JA},
    {"Korean", Locale::KO},
    {"Portuguese", Locale::PT_BR},
    {"Russian", Locale::RU},
    {"Spanish", Locale::ES},
    {"Swedish", Locale::SV},
    {"Turkish", Locale::TR},
};

} // namespace

zoLocalisationManager::zoLocalisationManager() {
    // Only room set aside in advance, not a limit: the map grows past it.
    _localisedStrings.reserve(_defaultMaxStrings);
}

zoLocalisationManager* zoLocalisationManager::Instance() {
    static zoLocalisationManager manager;
    return &manager;
}

std::string zoLocalisationManager::ResolveText(std::string_view stringID) {
    return Instance()->GetString(std::string(stringID));
}

void zoLocalisationManager::ResetForTests() {
    Generic_TranslationXML.reset();
    Specific_TranslationXML.reset();
    csvLineSeparator = '\n';
    csvFieldSeparator = '|';
    _locale = Locale::INVALID;
    _localisedStringsAreLoaded = false;
    _localisedStrings.clear();
    // GetDeviceLanguage calls front(), so this list must hold at least one name at all times.
    _deviceLanguages = {"Unknown"};
    _runLocale = Locale::INVALID;
    _listener = nullptr;
    // Raised rather than set back to zero, so texts cached before the reset still see a different
    // revision.
    ++_revision;
}

std::string zoLocalisationManager::GetString(const std::string& stringID) {
    // While a table is unassigned the load returns without setting the flag, so the next lookup
    // tries again.
    if (!_localisedStringsAreLoaded)
        LoadLocalisedStrings();
    if (auto found = _localisedStrings.find(stringID); found != _localisedStrings.end())
        return found->second;
    Log::Error("No string found for ID [" + stringID + "] in language [ " +
               std::string(LocaleColumnHeading(_locale)) + " ] !");
    return NotFoundText;
}

std::string zoLocalisationManager::GetLanguageName(Locale locale) {
    if (!IsLanguage(locale)) {
        Log::Error("GetLanguageName() was given a value that is no language: " +
                   std::string(LocaleName(locale)));
        return {};
    }
    // For PT_BR this looks up "STR_LANG_PT_BR", so each language needs such an entry in the
    // tables.
    return GetString("STR_LANG_" + std::string(LocaleName(locale)));
}

std::string zoLocalisationManager::GetLocaleExtention(Locale locale) {
    if (!IsLanguage(locale)) {
        Log::Error("Inval valid Locale passed to GetLocaleExtention() : " + std::string(LocaleName(locale)));
        return {};
    }
    return std::string(LocaleColumnHeading(locale));
}

Locale zoLocalisationManager::GetLocaleFromEnumStirng(std::string_view localeString) {
    for (int i = 0; i < kNumLocales; ++i) {
        if (LocaleName(static_cast<Locale>(i)) == localeString)
            return static_cast<Locale>(i);
    }
    return Locale::INVALID;
}

void zoLocalisationManager::SetDeviceLanguages(std::vector<std::string> platformLanguageNames) {
    _deviceLanguages = std::move(platformLanguageNames);
    if (_deviceLanguages.empty())
        _deviceLanguages.push_back("Unknown");
}

namespace {

// The outer loop runs over the player's names, so their order decides and not the table's: with
// "Polish", "German", "French" the German row is returned. The pointer leads into a constant table
// and stays valid.
const DeviceLanguageRow* SupportedRow(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        for (const DeviceLanguageRow& row : kDeviceLanguages) {
            if (row.platformName == name)
                return &row;
        }
    }
    return nullptr;
}

} // namespace

bool zoLocalisationManager::IsDeviceLanguageSupported() const {
    return SupportedRow(_deviceLanguages) != nullptr;
}

Locale zoLocalisationManager::GetDeviceLocale() {
    if (const DeviceLanguageRow* row = SupportedRow(_deviceLanguages))
        return row->locale;
    Log::Warning("No supported app language found for " + GetDeviceLanguage() + ", defaulting to english");
    return Locale::EN;
}

// Tries the run language, the stored one and the device's, and stops at the first that serves.
// Only the device path reports to the listener as an initial choice.
void zoLocalisationManager::InitLanguage() {
    if (IsLanguage(_runLocale)) {
        // Chosen for this run only (screenshots, tests): neither stored nor reported.
        Log::Info("Language for this run only: " + std::string(LocaleName(_runLocale)));
        if (_runLocale != _locale)
            MakeCurrent(_runLocale);
        return;
    }
    // A missing preference and an unknown name both come back as INVALID, so either leads on to
    // the device language.
    const Locale stored = GetLocaleFromEnumStirng(zoPrefs::GetString(zoPrefs::LOCALE, "INVALID"));
    if (IsLanguage(stored)) {
        SetLanguage(stored);
        return;
    }
    const Locale device = GetDeviceLocale();
    if (IsDeviceLanguageSupported()) {
        SetLanguage(device);
    } else if (device != _locale) {
        // English only stands in for a language we lack: stored, it would outlive a change of the
        // system's language to one we have.
        MakeCurrent(device);
    }
    // Called after the switch. For a device set to "Polish" alone, the listener gets EN together
    // with "Polish".
    if (_listener)
        _listener->InitialLanguageSet(device, GetDeviceLanguage());
}

void zoLocalisationManager::SetLanguage(Locale newLocale) {
    if (newLocale == _locale)
        return;
    if (!IsLanguage(newLocale)) {
        // Only a language can be current; anything else would empty every text on screen.
        Log::Error("SetLanguage() was given a value that is no language: " +
                   std::string(LocaleName(newLocale)));
        return;
    }
    // With no language yet there is no change to report, so the first choice is silent here. The
    // call comes before MakeCurrent, so a listener asking for the current locale still gets the
    // old one.
    if (_locale != Locale::INVALID && _listener)
        _listener->LanguageChanged(_locale, newLocale);
    zoPrefs::SetString(zoPrefs::LOCALE, std::string(LocaleName(newLocale)));
    // A failed save becomes a file notice inside zoPrefs::Save and does not stop the switch below.
    zoPrefs::Save();
    MakeCurrent(newLocale);
}

void zoLocalisationManager::MakeCurrent(Locale newLocale) {
    Log::Info("Changing language to " + std::string(LocaleName(newLocale)) + " from " +
              std::string(LocaleName(_locale)) + "\n");
    // Must be set before loading: ParseTables takes the column heading from _locale.
    _locale = newLocale;
    LoadLocalisedStrings();
    // Every text shown by identifier is resolved again in the next frame.
    engine::RefreshIdentifiedTexts();
}

void zoLocalisationManager::AssignTablesFromResources() {
    auto read = [](const char* resource, std::optional<std::string>& table) {
        table = engine::Resources::ReadText(resource);
        if (!table)
            Log::Error(std::string("Translation table not found: ") + resource);
    };
    read(GenericTableResource, Generic_TranslationXML);
    read(GameTableResource, Specific_TranslationXML);
}

void zoLocalisationManager::LoadLocalisedStrings() {
    // Returns before the clear, so texts loaded earlier stay usable when a table is absent.
    if (!Generic_TranslationXML || !Specific_TranslationXML) {
        Log::Error("LocalisationManager:: Missing One of the Apps Translation XML!");
        return;
    }
    _localisedStrings.clear();
    ParseTables();
    // Set even when ParseTables stopped early, so later lookups answer NotFoundText instead of
    // parsing again each time.
    _localisedStringsAreLoaded = true;
    ++_revision;
    Log::Info("Localised Strings Loaded. Language = " + std::string(LocaleColumnHeading(_locale)) +
              ".  Num string entries = " + std::to_string(_localisedStrings.size()) + "\n");
}

void zoLocalisationManager::ParseTables() {
    const std::string_view generic = *Generic_TranslationXML;
    const std::string_view specific = *Specific_TranslationXML;
    if (generic.empty() || specific.empty()) {
        Log::Error("No Entrys in a TranslationCSV!");
        return;
    }
    const std::string_view heading = LocaleColumnHeading(_locale);
    const Columns g = FindColumns(FirstRow(generic, csvLineSeparator), csvFieldSeparator, heading);
    const Columns s = FindColumns(FirstRow(specific, csvLineSeparator), csvFieldSeparator, heading);
    if (g.cells != s.cells) {
        Log::Error("Mismatch in num languages in generic and specific translation CSV files");
        return;
    }
    // ReadRows gets one pair of column numbers for both tables, so differing positions would read
    // the wrong language or identifier from the second.
    if (g.identifier != s.identifier || g.language != s.language) {
        Log::Error("column order difference between generic and specific translation CSV files");
        return;
    }
    // The positions are known to be equal by now, so testing the generic table's covers both.
    if (g.identifier < 0) {
        Log::Error("No UNIQUE_ENUM Entry found in TranslationCSV");
        return;
    }
    if (g.language < 0) {
        Log::Error("No Language Entry in TranslationCSV for " + std::string(LocaleName(_locale)));
        return;
    }
    // The order matters: AddEntry keeps the first text for an identifier.
    ReadRows(generic, g.identifier, g.language);
    ReadRows(specific, g.identifier, g.language);
}

void zoLocalisationManager::ReadRows(std::string_view table, int idColumn, int languageColumn) {
    std::vector<std::string_view> rows;
    std::vector<std::string_view> cells;
    Split(table, csvLineSeparator, rows);
    // With the identifier in column 0 and the language in column 3, a row needs 4 cells. Shorter
    // rows are skipped, such as the empty piece after a final line separator.
    const size_t needed = static_cast<size_t>(std::max(idColumn, languageColumn)) + 1;
    // Row 0 holds the headings.
    for (size_t r = 1; r < rows.size(); ++r) {
        Split(rows[r], csvFieldSeparator, cells);
        if (cells.size() < needed)
            continue;
        const std::string_view idCell = cells[static_cast<size_t>(idColumn)];
        if (idCell.empty())
            continue;
        // Only the identifier is trimmed; the text keeps its spaces as the table has them.
        std::string identifier(Trim(idCell));
        const std::string_view text = cells[static_cast<size_t>(languageColumn)];
        if (!text.empty()) {
            AddEntry(std::move(identifier), std::string(text));
        } else {
            // Logged before the move below, which may empty `identifier`.
            Log::Warning("Missing Translation for " + identifier +
                         " in language: " + std::string(LocaleName(_locale)));
            AddEntry(std::move(identifier), MissingTranslationPrefix + std::string(idCell));
        }
    }
}

void zoLocalisationManager::AddEntry(std::string identifier, std::string text) {
    // emplace would keep the first text as well; the test is here so that the duplicate is logged.
    // It also catches repeats within one table.
    if (_localisedStrings.contains(identifier)) {
        // The generic table is read first, so its text wins.
        Log::Error("Ignored duplicate entry in xml. Current Language = " +
                   std::string(LocaleColumnHeading(_locale)) + "String ID = " + identifier);
        return;
    }
    _localisedStrings.emplace(std::move(identifier), std::move(text));
}
