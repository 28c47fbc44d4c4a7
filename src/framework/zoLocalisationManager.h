// Turns a text identifier ("STR_COUNTDOWN") into the text of the current language. The language is
// chosen at start (the stored choice, else the device language, else English) and its texts read from
// two pipe-separated tables into one dictionary: the generic table (framework texts, buttons,
// language names) first, then the game's own table. Lives for the whole run, so it is reached
// without a scene: zoLocalisationManager::Instance()->GetString("STR_MAIN_MENU").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/Locale.h"

class zoLocalisationListener;

class zoLocalisationManager {
  public:
    static constexpr int _defaultMaxStrings = 30;
    static constexpr const char* NotFoundText = "*** Not Found ***";
    static constexpr const char* MissingTranslationPrefix = "TODO - NO TRANSLATION : ";
    // The resources the tables are read from.
    static constexpr const char* GenericTableResource = "Data/Translation_Generic";
    static constexpr const char* GameTableResource = "Data/Translation_Game";

    // The two tables' texts; unassigned until AssignTablesFromResources or a test sets them.
    std::optional<std::string> Generic_TranslationXML;
    std::optional<std::string> Specific_TranslationXML;
    char csvLineSeparator = '\n';
    char csvFieldSeparator = '|';

    // Never null.
    static zoLocalisationManager* Instance();
    // For the engine's text-identifier hook: GetString of the identifier.
    static std::string ResolveText(std::string_view stringID);

    // The text of stringID in the current language; "*** Not Found ***" (logged) when no table holds it.
    std::string GetString(const std::string& stringID);
    Locale GetCurrentLocale() const { return _locale; }
    // Switches language, stores the choice and flushes the preferences; nothing when it is current.
    void SetLanguage(Locale newLocale);
    // The name of a language as the current tables spell it; empty (logged) for a non-language.
    std::string GetLanguageName(Locale locale);
    // The column heading ("pt-BR"); empty (logged) for a non-language.
    static std::string GetLocaleExtention(Locale locale);
    // "PT_BR" -> PT_BR, exact names of EN to CS only; INVALID otherwise.
    static Locale GetLocaleFromEnumStirng(std::string_view localeString);
    // The language for the device's system language; EN (with a warning) for any other.
    Locale GetDeviceLocale();
    // The start-up choice: the stored language, else the device's.
    void InitLanguage();
    // Refills the dictionary for the current language.
    void LoadLocalisedStrings();

    // Reads both tables from their resources; a table that cannot be read stays unassigned (logged).
    void AssignTablesFromResources();
    // The platform's name of the device language ("Portuguese", "ChineseSimplified", "Unknown").
    void SetDeviceLanguage(std::string platformLanguageName) {
        SetDeviceLanguages({std::move(platformLanguageName)});
    }
    // The player's languages in the platform's names, best first; the first supported one counts.
    void SetDeviceLanguages(std::vector<std::string> platformLanguageNames);
    // The first of the device's languages ("Unknown" when none), as reported to analytics.
    const std::string& GetDeviceLanguage() const { return _deviceLanguages.front(); }
    // Whether one of the device's languages is one of ours (else GetDeviceLocale falls back to EN).
    bool IsDeviceLanguageSupported() const;
    // A language for this run only: InitLanguage takes it over the stored and device languages and
    // stores nothing. INVALID clears it.
    void SetRunLanguage(Locale locale) { _runLocale = locale; }
    // Not owned; nullptr detaches.
    void SetListener(zoLocalisationListener* listener) { _listener = listener; }
    // Grows on every refill, so cached texts can tell that they are stale.
    int GetStringsRevision() const { return _revision; }
    int GetNumStrings() const { return static_cast<int>(_localisedStrings.size()); }
    bool AreStringsLoaded() const { return _localisedStringsAreLoaded; }

    // Back to a fresh manager (no language, no tables, no listener).
    void ResetForTests();

  private:
    zoLocalisationManager();
    void MakeCurrent(Locale newLocale);
    void ParseTables();
    void ReadRows(std::string_view table, int idColumn, int languageColumn);
    void AddEntry(std::string identifier, std::string text);

    Locale _locale = Locale::INVALID;
    bool _localisedStringsAreLoaded = false;
    std::unordered_map<std::string, std::string> _localisedStrings;
    std::vector<std::string> _deviceLanguages{"Unknown"};
    Locale _runLocale = Locale::INVALID;
    zoLocalisationListener* _listener = nullptr;
    int _revision = 0;
};
