// The language manager: the start-up choice, switching, the table format and its errors.
#include "framework/zoLocalisationManager.h"

#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/base/TextResolver.h"
#include "framework/zoLocalisationListener.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using testsupport::ReadFile;
using testsupport::TempDataFolder;
using testsupport::WriteFile;

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Exercises the language manager, a single shared instance, through a fixture that gives it two
// small pipe-separated tables, a temporary data folder and a listener that only records its
// callbacks. A test puts the start-up inputs in place (device languages, a run language or a
// stored LOCALE) and calls InitLanguage, or calls SetLanguage directly for a switch. It then
// compares what the manager answers with what reached the settings store, the listener and the
// log. Because the instance outlives each test, it is reset before and after every one, and tables
// must be assigned before the call that reads them.
struct RecordingListener : zoLocalisationListener {
    std::vector<std::pair<Locale, std::string>> initial;
    std::vector<std::pair<Locale, Locale>> changes;
    void InitialLanguageSet(Locale setLocale, const std::string& deviceLanguage) override {
        initial.emplace_back(setLocale, deviceLanguage);
    }
    void LanguageChanged(Locale oldLocale, Locale newLocale) override {
        changes.emplace_back(oldLocale, newLocale);
    }
};

// Both tables carry the same heading row, because a differing number or order of language columns
// is refused. This one holds three entries, the other one.
const char* kGeneric = "UNIQUE_ENUM|en|fr|de\n"
                       "STR_LANG_EN|English|English|English\n"
                       "STR_LANG_FR|Français|Français|Français\n"
                       "STR_OK|OK|D'accord|OK\n";
// The blank last row is there on purpose: it must not count as an entry, so the two tables
// together give 4.
const char* kSpecific = "UNIQUE_ENUM|en|fr|de\n"
                        "STR_MAIN_MENU|Main menu|Menu principal|Hauptmenü\n"
                        "\n";

// The members are built before SetUp and destroyed after TearDown, so the listener handed to the
// manager by pointer is still alive when the manager is reset.
class LocalisationManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        texts = zoLocalisationManager::Instance();
        texts->ResetForTests();
        texts->SetListener(&listener);
        UseTables(kGeneric, kSpecific);
    }
    void TearDown() override { texts->ResetForTests(); }
    // Only assigns the tables. Texts already read stay in use until something makes the manager
    // read again, which one test relies on by emptying the tables after a load.
    void UseTables(std::string generic, std::string specific) {
        texts->Generic_TranslationXML = std::move(generic);
        texts->Specific_TranslationXML = std::move(specific);
    }
    // A new run: a fresh manager over the same preferences.
    void Restart() {
        // The data folder and the listener's recorded calls are left alone, so a test that counts
        // callbacks after a restart either clears them or counts across runs.
        texts->ResetForTests();
        texts->SetListener(&listener);
        UseTables(kGeneric, kSpecific);
    }

    LogCapture quiet; // the fixture's tables lack most languages' columns
    // The settings store writes its file in here, so a stored LOCALE never carries over from one
    // test to the next.
    TempDataFolder folder;
    RecordingListener listener;
    zoLocalisationManager* texts = nullptr;
};

TEST_F(LocalisationManagerTest, FirstStartTakesTheDeviceLanguageAndTheNextStartReadsItBack) {
    texts->SetDeviceLanguage("Portuguese");
    texts->InitLanguage();
    EXPECT_EQ(texts->GetCurrentLocale(), Locale::PT_BR);
    EXPECT_EQ(engine::SettingsStore::GetString("LOCALE"), "PT_BR");
    // Looks at the file itself, since GetString alone could be answered from memory.
    EXPECT_NE(ReadFile(folder.Path() / engine::SettingsStore::FileName).find("LOCALE PT_BR"),
              std::string::npos)
        << "the choice is flushed at once";
    ASSERT_EQ(listener.initial.size(), 1u);
    EXPECT_EQ(listener.initial[0], std::make_pair(Locale::PT_BR, std::string("Portuguese")));
    EXPECT_TRUE(listener.changes.empty()) << "the first choice is no change";

    Restart();
    // A different device language from the first run: had the stored PT_BR been ignored, the
    // result would be DE.
    texts->SetDeviceLanguage("German");
    listener.initial.clear();
    texts->InitLanguage();
    EXPECT_EQ(texts->GetCurrentLocale(), Locale::PT_BR);
    EXPECT_TRUE(listener.initial.empty());
    EXPECT_TRUE(listener.changes.empty());
}

// Polish has no locale here, so the search moves on to Czech and stops there; German is never the
// answer.
TEST_F(LocalisationManagerTest, TheFirstSupportedOfTheDeviceLanguagesCounts) {
    texts->SetDeviceLanguages({"Polish", "Czech", "German"});
    EXPECT_EQ(texts->GetDeviceLocale(), Locale::CS);
    texts->InitLanguage();
    EXPECT_EQ(texts->GetCurrentLocale(), Locale::CS);
    EXPECT_EQ(engine::SettingsStore::GetString("LOCALE"), "CS");
    ASSERT_EQ(listener.initial.size(), 1u);
    // The listener is told the first device language in the list, Polish, and not the one that
    // matched.
    EXPECT_EQ(listener.initial[0], std::make_pair(Locale::CS, std::string("Polish")));
}

TEST_F(LocalisationManagerTest, TheEnglishFallbackIsNotStoredAsTheChoice) {
    // A first run under a language we lack shows English but keeps no choice ...
    texts->SetDeviceLanguages({"Polish"});
    texts->InitLanguage();
    EXPECT_EQ(texts->GetCurrentLocale(), Locale::EN);
    // The default "none" comes back only when the key is absent, which tells "nothing stored" from
    // any stored value.
    EXPECT_EQ(engine::SettingsStore::GetString("LOCALE", "none"), "none");
    EXPECT_EQ(listener.initial.size(), 1u);

    // ... so the next run under a language we have takes it and stores it.
    Restart();
    texts->SetDeviceLanguages({"German"});
    texts->InitLanguage();
    EXPECT_EQ(texts->GetCurrentLocale(), Locale::DE);
    EXPECT_EQ(engine::SettingsStore::GetString("LOCALE"), "DE");

    // A language the player picks is stored even when it is English.
    texts->SetLanguage(Locale::EN);
    Restart();
    // With German offered again, EN can only come from the stored choice; the unstored fallback
    // earlier in this test gave way to DE.
    texts->SetDeviceLanguages({"German"});
    texts->InitLanguage();
    EXPECT_EQ(texts->GetCurrentLocale(), Locale::EN);
}

// Stored text must match a language's enumerator name exactly. The cases are two enumerators that
// are no languages, wrong case, a leading space and an empty text.
TEST_F(LocalisationManagerTest, StoredValuesThatAreNoLanguageLeadToTheDeviceLanguage) {
    for (const char* stored : {"NUM_LOCALES", "INVALID", "pt_br", "fr", " FR", ""}) {
        Restart();
        // Overwrites the FR that the previous round stored, as a restart keeps the preferences.
        engine::SettingsStore::SetString("LOCALE", stored);
        texts->SetDeviceLanguage("French");
        texts->InitLanguage();
        EXPECT_EQ(texts->GetCurrentLocale(), Locale::FR) << stored;
        EXPECT_EQ(engine::SettingsStore::GetString("LOCALE"), "FR") << stored;
    }
    // Restart does not clear the recorder, so six rounds add up to six reports.
    EXPECT_EQ(listener.initial.size(), 6u) << "each of those starts reports the device language";
}

TEST_F(LocalisationManagerTest, DeviceLanguagesMapToTheirLocales) {
    const std::pair<const char*, Locale> rows[] = {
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
    LogCapture log;
    for (const auto& [device, locale] : rows) {
        texts->SetDeviceLanguage(device);
        EXPECT_EQ(texts->GetDeviceLocale(), locale) << device;
    }
    // Checked before the unsupported names below, which do warn: a language with its own locale
    // must map silently, English included.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    for (const char* other : {"Finnish", "Unknown"}) {
        texts->SetDeviceLanguage(other);
        EXPECT_EQ(texts->GetDeviceLocale(), Locale::EN) << other;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("No supported app language found for ") +
                                                        other + ", defaulting to english"));
    }
}

TEST_F(LocalisationManagerTest, SwitchingReportsLogsAndRereadsButTheCurrentLanguageDoesNothing) {
    // Gives the switch below a known starting language. This first choice is not reported as a
    // change, which is why exactly one change is expected later.
    texts->SetLanguage(Locale::FR);
    EXPECT_EQ(texts->GetString("STR_OK"), "D'accord");
    LogCapture log;
    texts->SetLanguage(Locale::DE);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Changing language to DE from FR\n"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "Localised Strings Loaded. Language = de.  Num string entries = 4\n"));
    ASSERT_EQ(listener.changes.size(), 1u);
    EXPECT_EQ(listener.changes[0], std::make_pair(Locale::FR, Locale::DE));
    EXPECT_EQ(texts->GetString("STR_MAIN_MENU"), "Hauptmenü");

    log.Clear();
    // The revision stands for the texts in use; if it is unchanged after the next call, nothing
    // was read again.
    const int revision = texts->GetStringsRevision();
    UseTables("", ""); // a re-read would now fail loudly
    texts->SetLanguage(Locale::DE);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(texts->GetStringsRevision(), revision);
    EXPECT_EQ(listener.changes.size(), 1u);
    // The tables are empty by now, so this answer comes from the texts read during the switch to
    // German.
    EXPECT_EQ(texts->GetString("STR_OK"), "OK");
}

TEST_F(LocalisationManagerTest, NonLanguagesAreRefusedAndNamedInTheLog) {
    texts->SetLanguage(Locale::EN);
    LogCapture log;
    texts->SetLanguage(Locale::NUM_LOCALES);
    EXPECT_EQ(texts->GetCurrentLocale(), Locale::EN);
    EXPECT_EQ(zoLocalisationManager::GetLocaleExtention(Locale::NUM_LOCALES), "");
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Inval valid Locale passed to GetLocaleExtention() : NUM_LOCALES"));
    EXPECT_EQ(texts->GetLanguageName(Locale::INVALID), "");
    // The three refused calls so far, SetLanguage, GetLocaleExtention and GetLanguageName, add up
    // to three error lines.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    // Comes from the STR_LANG_FR row, whose cells are the same in every column, so a language is
    // named in its own tongue whatever the current one is.
    EXPECT_EQ(texts->GetLanguageName(Locale::FR), "Français");
    EXPECT_EQ(zoLocalisationManager::GetLocaleExtention(Locale::ZH_HANT), "zh-Hant");
}

// NUM_LOCALES and INVALID are enumerator names too, yet they yield INVALID like any unknown text.
// Nothing is trimmed or folded: "EN " and "en" both fail.
TEST_F(LocalisationManagerTest, OnlyExactMemberNamesAreLanguages) {
    const std::pair<const char*, Locale> rows[] = {
        {"EN", Locale::EN},      {"PT_BR", Locale::PT_BR},         {"ZH_HANS", Locale::ZH_HANS},
        {"CS", Locale::CS},      {"NUM_LOCALES", Locale::INVALID}, {"INVALID", Locale::INVALID},
        {"en", Locale::INVALID}, {"EN ", Locale::INVALID},         {"pt-BR", Locale::INVALID},
        {"", Locale::INVALID},
    };
    for (const auto& [text, locale] : rows) {
        EXPECT_EQ(zoLocalisationManager::GetLocaleFromEnumStirng(text), locale) << '"' << text << '"';
    }
}

TEST_F(LocalisationManagerTest, ALanguageForTheRunWinsWithoutBeingStoredOrReported) {
    // A stored DE would normally beat the device language, so ending up with FR shows that the run
    // language was used.
    engine::SettingsStore::SetString("LOCALE", "DE");
    texts->SetDeviceLanguage("French");
    texts->SetRunLanguage(Locale::FR);
    texts->InitLanguage();
    EXPECT_EQ(texts->GetCurrentLocale(), Locale::FR);
    // The stored choice survives the run, so the override lasts no longer than the process.
    EXPECT_EQ(engine::SettingsStore::GetString("LOCALE"), "DE");
    EXPECT_TRUE(listener.initial.empty());
    EXPECT_TRUE(listener.changes.empty());

    texts->SetLanguage(Locale::EN); // the player's own choice in that run is kept
    EXPECT_EQ(engine::SettingsStore::GetString("LOCALE"), "EN");
    EXPECT_EQ(listener.changes.size(), 1u);
}

TEST_F(LocalisationManagerTest, DifferentColumnOrdersAreRefusedForTheLanguagesConcerned) {
    // Same languages, swapped places: en is the first language column in one table and the second
    // in the other, so both languages are affected.
    UseTables("UNIQUE_ENUM|en|fr\nSTR_A|a|à\n", "UNIQUE_ENUM|fr|en\nSTR_B|b|bé\n");
    for (Locale locale : {Locale::FR, Locale::EN}) {
        LogCapture log;
        texts->SetLanguage(locale);
        EXPECT_TRUE(log.Contains(
            LogLevel::Error, "column order difference between generic and specific translation CSV files"));
        // Not even the rows of the generic table are kept, although it could be read on its own.
        EXPECT_EQ(texts->GetNumStrings(), 0);
        EXPECT_EQ(texts->GetString("STR_A"), "*** Not Found ***");
    }
}

TEST_F(LocalisationManagerTest, IdentifiersAreTrimmedAndAnEmptyCellIsMarkedUntranslated) {
    UseTables("UNIQUE_ENUM|en|fr\nSTR_A |Hello|\n", "UNIQUE_ENUM|en|fr\nSTR_B| hello | bonjour \n");
    LogCapture log;
    texts->SetLanguage(Locale::FR);
    // The marker text quotes the identifier as written in the table, with its trailing space,
    // while the warning below names it trimmed.
    EXPECT_EQ(texts->GetString("STR_A"), "TODO - NO TRANSLATION : STR_A ");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing Translation for STR_A in language: FR"));
    EXPECT_EQ(texts->GetString("STR_A "), "*** Not Found ***") << "the dictionary holds trimmed identifiers";
    EXPECT_EQ(texts->GetString("STR_B"), " bonjour ") << "texts are taken as they stand";
}

// The second table writes the identifier with a trailing space. It still collides, because
// identifiers are trimmed before they are compared, and the later entry is dropped with an error.
TEST_F(LocalisationManagerTest, TheGenericTableWinsADuplicate) {
    UseTables("UNIQUE_ENUM|en|fr\nSTR_SHARED|generic|générique\n",
              "UNIQUE_ENUM|en|fr\nSTR_SHARED |specific|spécifique\n");
    LogCapture log;
    texts->SetLanguage(Locale::FR);
    EXPECT_EQ(texts->GetString("STR_SHARED"), "générique");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Ignored duplicate entry in xml. Current Language = frString ID = STR_SHARED"));
}

// A failed look-up returns a visible marker instead of an empty text, and the error names both the
// identifier and the language extension.
TEST_F(LocalisationManagerTest, AnUnknownIdentifierIsNotFound) {
    texts->SetLanguage(Locale::FR);
    LogCapture log;
    EXPECT_EQ(texts->GetString("STR_NOPE"), "*** Not Found ***");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No string found for ID [STR_NOPE] in language [ fr ] !"));
}

TEST_F(LocalisationManagerTest, RowsThatCannotBeReadAreSkippedAndExtraColumnsIgnored) {
    // The identifier column need not come first, and fr is headed twice, so STR_A has "old" and
    // "à" to choose from. The short row has three of five cells and the next one an empty
    // identifier; both are dropped. The second table ends without a line break, and its last row
    // must still be read.
    UseTables("NOTE|UNIQUE_ENUM|fr|en|fr\n"
              "x|STR_A|old|a|à\n"
              "short|STR_SHORT|ok\n"
              "x||empty id|e|é\n"
              "\n",
              "NOTE|UNIQUE_ENUM|fr|en|fr\nx|STR_B|old|b|bé");
    LogCapture log;
    texts->SetLanguage(Locale::FR);
    EXPECT_EQ(texts->GetString("STR_A"), "à") << "the last column with a heading counts";
    EXPECT_EQ(texts->GetString("STR_B"), "bé");
    EXPECT_EQ(texts->GetNumStrings(), 2);
    // Skipped rows are passed over without a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(LocalisationManagerTest, FormatErrorsLeaveEveryTextNotFound) {
    struct Row {
        std::string generic, specific, error;
    };
    // In order: an empty table, two languages against three, equal counts with a different last
    // column, no identifier heading, and two matching tables that both lack the requested
    // language.
    const Row rows[] = {
        {"", "UNIQUE_ENUM|en|fr\n", "No Entrys in a TranslationCSV!"},
        {"UNIQUE_ENUM|en|fr\nSTR_A|a|à\n", "UNIQUE_ENUM|en|fr|de\n",
         "Mismatch in num languages in generic and specific translation CSV files"},
        {"UNIQUE_ENUM|en|fr\nSTR_A|a|à\n", "UNIQUE_ENUM|en|de\n",
         "column order difference between generic and specific translation CSV files"},
        {"ID|en|fr\nSTR_A|a|à\n", "ID|en|fr\n", "No UNIQUE_ENUM Entry found in TranslationCSV"},
        {"UNIQUE_ENUM|en|de\nSTR_A|a|ä\n", "UNIQUE_ENUM|en|de\n",
         "No Language Entry in TranslationCSV for FR"},
    };
    for (const Row& row : rows) {
        // Needed for each row: FR would otherwise already be current, and choosing the current
        // language reads nothing.
        Restart();
        UseTables(row.generic, row.specific);
        LogCapture log;
        texts->SetLanguage(Locale::FR);
        EXPECT_TRUE(log.Contains(LogLevel::Error, row.error)) << row.error;
        EXPECT_EQ(texts->GetString("STR_A"), "*** Not Found ***") << row.error;
        EXPECT_TRUE(texts->AreStringsLoaded()) << "a format error still counts as a reading";
    }
}

TEST_F(LocalisationManagerTest, AMissingTableLeavesTheTextsUnfilledUntilItIsThere) {
    // An absent table is not the same as an empty one: an empty one is a format error and counts
    // as read, an absent one leaves the manager unloaded so that it can try again.
    texts->Specific_TranslationXML.reset();
    LogCapture log;
    texts->SetLanguage(Locale::FR);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "LocalisationManager:: Missing One of the Apps Translation XML!"));
    EXPECT_FALSE(texts->AreStringsLoaded());
    EXPECT_EQ(texts->GetString("STR_OK"), "*** Not Found ***");

    // No language is set after this; the look-up alone has to trigger the reading.
    texts->Specific_TranslationXML = kSpecific;
    EXPECT_EQ(texts->GetString("STR_OK"), "D'accord") << "a later look-up tries again";
    EXPECT_TRUE(texts->AreStringsLoaded());
}

TEST_F(LocalisationManagerTest, TheEngineHookResolvesThroughTheCurrentLanguage) {
    texts->SetLanguage(Locale::DE);
    // The hook is static and takes only the identifier, so it has to find the shared manager and
    // its current language by itself.
    EXPECT_EQ(zoLocalisationManager::ResolveText("STR_MAIN_MENU"), "Hauptmenü");
}

TEST_F(LocalisationManagerTest, AChangeOfLanguageAsksTheEngineToResolveTextsAgainWithoutAnyListener) {
    // The engine must be told even when no listener is there to pass the change on.
    texts->SetListener(nullptr);
    texts->SetLanguage(Locale::FR);
    // Taken after the first choice, so that only the switch from FR to DE can raise it.
    const int generation = engine::TextResolverGeneration();
    texts->SetLanguage(Locale::DE);
    EXPECT_GT(engine::TextResolverGeneration(), generation);
    const int after = engine::TextResolverGeneration();
    texts->SetLanguage(Locale::DE);
    EXPECT_EQ(engine::TextResolverGeneration(), after) << "the current language changes nothing";
}

} // namespace
