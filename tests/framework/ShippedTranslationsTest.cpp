// The shipped translation tables: complete in every language, holding every identifier the game
// asks for, placeholders kept, button labels short, and the identifier list in docs/texts.md in step.
#include "framework/zoLocalisationManager.h"

#include "engine/base/Log.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

using testsupport::ReadFile;
using testsupport::TempDataFolder;
using testsupport::WriteFile;

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Checks the shipped translation tables as data, reading them from a source folder named by a
// build macro. Identifiers are taken straight from the raw rows and texts through
// zoLocalisationManager, one language at a time, so the two readings can be held against each
// other. The fixture resets the shared manager around each test and assigns the tables; a test
// then calls SetLanguage before it asks for texts. The identifiers are also compared with names
// listed here, with the worlds in the game catalogue and with the documentation.
const std::filesystem::path kData = CORVEL_SOURCE_DATA;

// The identifiers of a table, in row order.
std::vector<std::string> TableIdentifiers(const std::string& file) {
    std::vector<std::string> ids;
    const std::string text = ReadFile(kData / "Data" / file);
    // Starts after the heading row, whose first cell is no identifier.
    size_t start = text.find('\n') + 1;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const std::string row = text.substr(start, end - start);
        if (!row.empty())
            ids.push_back(row.substr(0, row.find('|')));
        // A last row without a newline has already been taken whole, as substr stops at the end of
        // the text. Going on would wrap end + 1 round to 0 and read the table again from its
        // heading.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return ids;
}

// The order matters, since the documentation test compares its list with this one position by
// position. Duplicates are kept on purpose: they make the count differ from the manager's.
std::vector<std::string> AllIdentifiers() {
    std::vector<std::string> ids = TableIdentifiers("Translation_Generic.txt");
    const std::vector<std::string> specific = TableIdentifiers("Translation_Game.txt");
    ids.insert(ids.end(), specific.begin(), specific.end());
    return ids;
}

// A multiset ignores order but keeps repeats, so a translation may move its placeholders about,
// yet using one twice where English has it once is a mismatch.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\[[%~][A-Z]\])");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        found.insert(it->str());
    }
    return found;
}

// Columns a text takes on screen: ideographs and Hangul count two.
int DisplayWidth(const std::string& text) {
    int width = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 character, and the step below jumps over the
        // rest. A Cyrillic letter has two bytes and counts one column, an ideograph has three and
        // counts two. An ellipsis character has three as well, so such punctuation makes the
        // estimate err on the wide side.
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        width += length >= 3 ? 2 : 1; // U+0800 and up: the CJK scripts among our texts
        i += static_cast<size_t>(length);
    }
    return width;
}

class ShippedTranslations : public ::testing::Test {
  protected:
    void SetUp() override {
        texts = zoLocalisationManager::Instance();
        // The manager is one shared object, so a language or table left by an earlier test has to
        // be cleared before the tables are assigned.
        texts->ResetForTests();
        texts->AssignTablesFromResources();
    }
    void TearDown() override { texts->ResetForTests(); }

    TempDataFolder folder;
    zoLocalisationManager* texts = nullptr;
};

TEST_F(ShippedTranslations, EveryLanguageReadsEveryRowWithoutAWarning) {
    const std::vector<std::string> ids = AllIdentifiers();
    // Without this floor, tables that could not be read would give an empty list and the loop over
    // the identifiers would pass without checking anything.
    ASSERT_GT(ids.size(), 100u);
    for (int i = 0; i < kNumLocales; ++i) {
        const Locale locale = static_cast<Locale>(i);
        // The capture has to exist before SetLanguage, because the rows are read and complained
        // about during that call.
        LogCapture log;
        texts->SetLanguage(locale);
        EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0) << LocaleName(locale);
        EXPECT_EQ(texts->GetNumStrings(), static_cast<int>(ids.size()))
            << LocaleName(locale) << ": a duplicate";
        for (const std::string& id : ids) {
            const std::string text = texts->GetString(id);
            EXPECT_FALSE(text.empty()) << id;
            EXPECT_EQ(text.find("TODO"), std::string::npos) << id << " in " << LocaleName(locale);
            // A carriage return here would come from a table with CRLF line ends, where it sticks
            // to the last cell of a row.
            EXPECT_EQ(text.find('\r'), std::string::npos) << id;
        }
    }
}

TEST_F(ShippedTranslations, EveryTranslationKeepsTheEnglishPlaceholders) {
    const std::vector<std::string> ids = AllIdentifiers();
    texts->SetLanguage(Locale::EN);
    std::vector<std::multiset<std::string>> english;
    for (const std::string& id : ids)
        english.push_back(Placeholders(texts->GetString(id)));
    // Starting at 1 leaves out the first locale, which is right as long as that one is EN, the
    // language compared against.
    for (int i = 1; i < kNumLocales; ++i) {
        texts->SetLanguage(static_cast<Locale>(i));
        for (size_t k = 0; k < ids.size(); ++k) {
            EXPECT_EQ(Placeholders(texts->GetString(ids[k])), english[k])
                << ids[k] << " in " << LocaleName(static_cast<Locale>(i));
        }
    }
}

TEST_F(ShippedTranslations, HoldEveryIdentifierTheGameAsksFor) {
    std::vector<std::string> asked = {
        "STR_MAIN_MENU",          "STR_LEVEL_SELECT",     "STR_MENU_DAILY",        "random",
        "STR_COUNTDOWN",          "STR_PERCENT_COMPLETE", "STR_NOT_ENOUGH_STARS",  "STR_SOLVE_TO_UNLOCK",
        "STR_CURRENT_NUM_SOLVED", "STR_HINTS_REMAINING",  "STR_SHOW_MISTAKES",     "STR_FILE_KEPT_ASIDE",
        "STR_SAVE_FAILED",        "STR_EXIT_TO_DESKTOP",  "STR_GRAPHICS_SETTINGS", "STR_REDUCE_MOTION"};
    for (int n = 1; n <= 8; ++n)
        asked.push_back("STR_CONGRAT_" + std::to_string(n));
    for (int n = 1; n <= 7; ++n)
        asked.push_back("STR_TUTORIAL_" + std::to_string(n));
    for (int n = 1; n <= 4; ++n)
        asked.push_back("daily_puzzle_" + std::to_string(n));
    // The identifiers are built from the locale names, so a new locale needs a matching row with
    // its language name.
    for (int i = 0; i < kNumLocales; ++i)
        asked.push_back("STR_LANG_" + std::string(LocaleName(static_cast<Locale>(i))));
    pugi::xml_document catalogue;
    ASSERT_TRUE(catalogue.load_file((kData / "Data" / "GameData.xml").c_str()));
    for (const auto& world : catalogue.select_nodes("/PermanentGameData/Worlds/PermanentWorldData")) {
        // child_value gives an empty string when the element is missing, so an incomplete world
        // shows up as an identifier that is not found.
        asked.push_back(world.node().child_value("Identifier"));
        asked.push_back(world.node().child_value("PuzzleType"));
    }
    // The names written out above come to 16 + 8 + 7 + 4 = 35; the rest must come from the locales
    // and the catalogue, so a path that matches no world does not go unnoticed.
    ASSERT_GT(asked.size(), 90u);

    const std::vector<std::string> ids = AllIdentifiers();
    for (const std::string& id : asked) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    }
}

TEST_F(ShippedTranslations, ButtonLabelsFitAButtonInEveryLanguage) {
    const char* buttons[] = {"STR_OK",           "STR_YES",
                             "STR_NO",           "STR_CANCEL",
                             "STR_CLOSE",        "STR_BACK",
                             "STR_SETTINGS",     "STR_LANGUAGE",
                             "STR_GRAPHICS",     "STR_PRIVACY_POLICY",
                             "STR_EXIT",         "STR_SIGN_IN",
                             "STR_SIGN_OUT",     "STR_ACHIEVEMENTS",
                             "STR_LEADERBOARD",  "STR_RATE_NOW",
                             "STR_RATE_LATER",   "STR_RATE_NEVER",
                             "STR_OTHER_APPS",   "STR_GET_GAME",
                             "STR_PLAY",         "STR_UNLOCK",
                             "STR_RESET",        "STR_HINT",
                             "STR_UNDO",         "STR_REDO",
                             "STR_FREE_HINT",    "STR_NEXT",
                             "STR_REPLAY",       "STR_MENU",
                             "STR_RANDOM_SHORT", "STR_DAILY_SHORT",
                             "STR_OFF",          "STR_ON"};
    for (int i = 0; i < kNumLocales; ++i) {
        texts->SetLanguage(static_cast<Locale>(i));
        for (const char* id : buttons) {
            const std::string label = texts->GetString(id);
            // 18 columns hold 18 Latin or Cyrillic letters or 9 ideographs. The check does not
            // stop the test, so one run lists every label that is too long.
            EXPECT_LE(DisplayWidth(label), 18)
                << id << " in " << LocaleName(static_cast<Locale>(i)) << ": " << label;
        }
    }
}

TEST_F(ShippedTranslations, TheIdentifierListForScreenBuildersMatchesTheTables) {
    const std::string doc = ReadFile(kData / ".." / "docs" / "texts.md");
    // Matches table rows whose first cell is in backticks, which passes over the heading and ruler
    // rows. The match ends at the second bar, leaving the newline that the next row's match has to
    // begin with.
    static const std::regex row(R"(\n\| `([^`]+)` \|)");
    std::vector<std::string> listed;
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), row); it != std::sregex_iterator(); ++it) {
        listed.push_back((*it)[1].str());
    }
    // The vectors must agree in order and in repeats too, so a new row belongs at the same place
    // in the document as in the tables.
    EXPECT_EQ(listed, AllIdentifiers());
}

} // namespace
