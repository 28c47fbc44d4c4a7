// Numbers put into translated texts.
#include "framework/TextPlaceholders.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TextPlaceholders;

// Checks pure text functions that swap bracketed marks for numbers, and the one-decimal format
// that the percentage texts are built on.
TEST(TextPlaceholders, EveryOccurrenceIsReplacedAndValuesAreNotRescanned) {
    EXPECT_EQ(WithCount("Solve [%X] puzzles ([%X] left)", 100), "Solve 100 puzzles (100 left)");
    EXPECT_EQ(WithCount("No number here", 3), "No number here");
    // The inserted value holds the mark itself; scanning the result again would go on replacing
    // without end.
    EXPECT_EQ(Replace("[%X]", "[%X]", "[%X][%X]"), "[%X][%X]");
    EXPECT_EQ(WithHoursAndMinutes("New puzzles in [%H] h [%M] min", 7, 5), "New puzzles in 7 h 5 min");
    EXPECT_EQ(WithHoursAndMinutes("[%M]分 [%H]時間", 0, 59), "59分 0時間") << "the order is the text's";
}

TEST(TextPlaceholders, PercentagesHaveOneDecimalInTheLanguagesMark) {
    struct Row {
        float value;
        Locale locale;
        const char* expected;
    };
    // Covers the comma or point of each language, rounding (66.666 becomes 66.7), a small negative
    // that must not show as "-0.0", and NaN, which is shown as zero.
    const Row rows[] = {
        {30.0f, Locale::EN, "30.0"},   {30.0f, Locale::DE, "30,0"},   {100.0f, Locale::JA, "100.0"},
        {33.333f, Locale::FR, "33,3"}, {66.666f, Locale::EN, "66.7"}, {0.0f, Locale::RU, "0,0"},
        {-0.01f, Locale::EN, "0.0"},   {NAN, Locale::EN, "0.0"},      {12.5f, Locale::ZH_HANT, "12.5"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FormatOneDecimal(row.value, row.locale), row.expected) << row.value;
    }
    EXPECT_EQ(WithPercent("[~X]% complete", 30, Locale::EN), "30.0% complete");
    EXPECT_EQ(WithPercent("[~X] % geschafft", 30, Locale::DE), "30,0 % geschafft");
}
