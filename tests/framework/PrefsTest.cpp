// Preferences: storage keys, boolean texts and the defaults of absent keys.
#include "framework/zoPrefs.h"

#include "support/TempFolders.h"

#include <gtest/gtest.h>

using namespace testsupport;

using engine::SettingsStore;

// Checks that the preferences are a typed layer over the settings store, where each enumerator's
// own name is the storage key. Tests write through one side and read through the other, so a
// renamed key or a changed text form shows up as a failure instead of silently losing saved
// values. Every test holds a temporary data folder while it touches the store, which keeps the
// values of one test away from the next.
TEST(zoPrefs, KeysAreTheEnumeratorNames) {
    EXPECT_STREQ(zoPrefs::KeyName(zoPrefs::NUM_PUZZLES_SOLVED), "NUM_PUZZLES_SOLVED");
    EXPECT_STREQ(zoPrefs::KeyName(zoPrefs::ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN),
                 "ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN");
    EXPECT_STREQ(zoPrefs::KeyName(zoPrefs::MUSIC_VOLUME), "MUSIC_VOLUME");
    EXPECT_STREQ(zoPrefs::KeyName(zoPrefs::HAS_ATTEMPTED_GAME_SERVICE_LOGIN),
                 "HAS_ATTEMPTED_GAME_SERVICE_LOGIN");
    EXPECT_STREQ(zoPrefs::KeyName(zoPrefs::SHOW_MISTAKES), "SHOW_MISTAKES");
    EXPECT_STREQ(zoPrefs::KeyName(zoPrefs::REDUCE_MOTION), "REDUCE_MOTION");
    EXPECT_STREQ(zoPrefs::KeyName(zoPrefs::LOCALE), "LOCALE");
    EXPECT_STREQ(zoPrefs::BoolEnumName(zoPrefs::BoolEnum::TRUE), "TRUE");
    EXPECT_STREQ(zoPrefs::BoolEnumName(zoPrefs::BoolEnum::FALSE), "FALSE");
    // These two enumerators are pinned by number, not by name, so inserting an entry ahead of them
    // fails here.
    EXPECT_EQ(static_cast<int>(zoPrefs::LAST_DAILY_PUZZLE_DAY_VALUE), 7);
    EXPECT_EQ(static_cast<int>(zoPrefs::ACHIEVMENT_AREA_COMPETED_WHILE_NOT_LOGGED_IN), 7);

    TempDataFolder folder;
    zoPrefs::SetInt(zoPrefs::NUM_AREAS_COMPLETED, 4);
    // Reads with the literal key, past the enumerator, to show where the value really went.
    EXPECT_EQ(SettingsStore::GetInt("NUM_AREAS_COMPLETED"), 4);
}

TEST(zoPrefs, BooleansAreStoredAsUpperCaseTexts) {
    TempDataFolder folder;
    zoPrefs::SetBool(zoPrefs::RATE_PROMPT_1_SHOWN, true);
    EXPECT_EQ(SettingsStore::GetString("RATE_PROMPT_1_SHOWN"), "TRUE");
    EXPECT_TRUE(zoPrefs::GetBool(zoPrefs::RATE_PROMPT_1_SHOWN));
    zoPrefs::SetBool(zoPrefs::RATE_PROMPT_1_SHOWN, false);
    EXPECT_EQ(SettingsStore::GetString("RATE_PROMPT_1_SHOWN"), "FALSE");
    // The default of true must lose to a stored FALSE.
    EXPECT_FALSE(zoPrefs::GetBool(zoPrefs::RATE_PROMPT_1_SHOWN, true));
}

TEST(zoPrefs, OnlyTheExactTextTrueReadsTrue) {
    struct Row {
        const char* stored;
        bool expected;
    };
    const Row rows[] = {{"TRUE", true},   {"true", false}, {"True", false},
                        {"FALSE", false}, {"", false},     {"1", false}};
    TempDataFolder folder;
    for (const Row& row : rows) {
        SettingsStore::SetString("DAILY_PUZZLE_2_COMPLETE", row.stored);
        EXPECT_EQ(zoPrefs::GetBool(zoPrefs::DAILY_PUZZLE_2_COMPLETE), row.expected) << row.stored;
        // The default counts only for an absent key. Any stored text other than TRUE, even an
        // empty one, reads false although the default is true.
        EXPECT_EQ(zoPrefs::GetBool(zoPrefs::DAILY_PUZZLE_2_COMPLETE, true), row.expected) << row.stored;
    }
}

TEST(zoPrefs, AbsentKeysYieldTheReadersDefaults) {
    TempDataFolder folder;
    EXPECT_FALSE(zoPrefs::GetBool(zoPrefs::RATE_PROMPT_1_SHOWN));
    EXPECT_TRUE(zoPrefs::GetBool(zoPrefs::RATE_PROMPT_1_SHOWN, true));
    // Shows that the caller's default is returned; without one, as in the next check, the result
    // is 0.
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, -1), -1);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED), 0);
    EXPECT_EQ(zoPrefs::GetFloat(zoPrefs::SFX_VOLUME), 0.0f);
    EXPECT_EQ(zoPrefs::GetFloat(zoPrefs::MUSIC_VOLUME, 0.25f), 0.25f);
    EXPECT_EQ(zoPrefs::GetString(zoPrefs::LOCALE), "");
    EXPECT_EQ(zoPrefs::GetString(zoPrefs::LOCALE, "INVALID"), "INVALID");
    // Reading a default stores nothing.
    EXPECT_FALSE(SettingsStore::HasKey("LOCALE"));
}

TEST(zoPrefs, IncrementStartsFromZeroAndCounts) {
    TempDataFolder folder;
    zoPrefs::IncrementIntPref(zoPrefs::NUM_DAILY_PUZZLES_SOLVED);
    // The default of -1 would show if nothing had been stored. A result of 1 means the absent key
    // was counted as 0 and then raised.
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_DAILY_PUZZLES_SOLVED, -1), 1);
    zoPrefs::IncrementIntPref(zoPrefs::NUM_DAILY_PUZZLES_SOLVED);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_DAILY_PUZZLES_SOLVED), 2);
}

TEST(zoPrefs, SaveMakesValuesSurviveAReload) {
    TempDataFolder folder;
    zoPrefs::SetFloat(zoPrefs::SFX_VOLUME, 0.7f);
    zoPrefs::SetString(zoPrefs::LOCALE, "PT_BR");
    zoPrefs::Save();
    // Changed after the save, so the reload has to drop FR and bring back PT_BR.
    zoPrefs::SetString(zoPrefs::LOCALE, "FR");
    SettingsStore::Reload();
    // An exact comparison: 0.7f must come back from the file as the very same float.
    EXPECT_EQ(zoPrefs::GetFloat(zoPrefs::SFX_VOLUME), 0.7f);
    EXPECT_EQ(zoPrefs::GetString(zoPrefs::LOCALE), "PT_BR");
}
