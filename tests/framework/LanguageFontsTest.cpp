// The language font table's format.
#include "framework/LanguageFonts.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;

TEST(LanguageFonts, ATableGivesEachLanguageItsFamiliesInOrder) {
    std::vector<std::vector<std::string>> families;
    LogCapture log;
    // One bad entry does not fail the table: the number and the empty name in the ja list are
    // dropped, and Parse still returns true.
    ASSERT_TRUE(LanguageFonts::Parse(
        R"({"en": ["Comfortaa", "DejaVu Sans"], "ja": ["Droid Sans Fallback", 7, ""]})", families));
    ASSERT_EQ(families.size(), static_cast<size_t>(kNumLocales));
    EXPECT_EQ(families[static_cast<size_t>(Locale::EN)],
              (std::vector<std::string>{"Comfortaa", "DejaVu Sans"}));
    EXPECT_EQ(families[static_cast<size_t>(Locale::JA)], std::vector<std::string>{"Droid Sans Fallback"});
    // The result has a slot for each locale, so a language absent from the table gets an empty
    // list and an error line, not a shorter vector.
    EXPECT_TRUE(families[static_cast<size_t>(Locale::KO)].empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The language font table has no fonts for ko"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "The language font table's entry for ja holds a value that is no family name"));
}

TEST(LanguageFonts, MalformedTablesGiveNoFamilies) {
    // No text at all, a list in place of the object, an object that is never closed, and a plain
    // string where a list of names belongs.
    for (const char* text : {"", "[\"Comfortaa\"]", "{\"en\": \"Comfortaa\"", "{\"en\": \"Comfortaa\"}"}) {
        std::vector<std::vector<std::string>> families;
        LogCapture log;
        LanguageFonts::Parse(text, families);
        // Indexing here relies on Parse sizing the vector even when it cannot read the text.
        EXPECT_TRUE(families[static_cast<size_t>(Locale::EN)].empty()) << text;
        EXPECT_GE(log.Count(LogLevel::Error), 1) << text;
    }
}
