// Scene settings: the shipped file, and the defaults for a malformed text.
#include "app/SceneSettings.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

TEST(SceneSettings, ReadsKeysKeepsDefaultsForMissingOnesAndFallsBackOnBadText) {
    // Only one key is given; the 1000 and 0.4 checked below are defaults.
    const SceneSettings partial = SceneSettings::Parse(R"({"UniquePuzzlesNeededToUnlockDaily": 5})", "test");
    EXPECT_EQ(partial.UniquePuzzlesNeededToUnlockDaily, 5);
    EXPECT_EQ(partial.UniquePuzzlesNeededToUnlockRandom, 1000);
    EXPECT_FLOAT_EQ(partial.LongPressTime, 0.4f);
    // Three ways to fail: text that breaks off, valid JSON that is not an object, and a value of
    // the wrong type. All give the defaults and one logged error.
    for (const char* bad : {"{", "[1, 2]", R"({"LongPressTime": "slow"})"}) {
        SCOPED_TRACE(bad);
        // Made anew in each pass, so the count covers this text alone.
        engine::LogCapture log;
        const SceneSettings settings = SceneSettings::Parse(bad, "test");
        EXPECT_EQ(settings.UniquePuzzlesNeededToUnlockDaily, 100);
        EXPECT_EQ(settings.hintsAwardedPerWorldCompletion, 3);
        EXPECT_FLOAT_EQ(settings.LongPressTime, 0.4f);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    const SceneSettings shipped = SceneSettings::Load();
    EXPECT_EQ(shipped.UniquePuzzlesNeededToUnlockRandom, 1000);
    EXPECT_FLOAT_EQ(shipped.MenuTransitionTime, 0.5f);
}

TEST(SceneSettings, ANumberTooLargeForItsFieldKeepsThatDefaultWithOneLine) {
    // The integers start one past either end of a 32-bit int. 18446744073709551615 is the largest
    // unsigned 64-bit value and would turn into -1 if simply cut down to 32 bits. 1e300 and -1e39
    // fit a double but not a float, which ends near 3.4e38.
    const struct {
        const char* text;
    } rows[] = {
        {R"({"UniquePuzzlesNeededToUnlockDaily": 1e20, "UniquePuzzlesNeededToUnlockRandom": 7})"},
        {R"({"UniquePuzzlesNeededToUnlockDaily": -1e20, "UniquePuzzlesNeededToUnlockRandom": 7})"},
        {R"({"UniquePuzzlesNeededToUnlockDaily": 2147483648, "UniquePuzzlesNeededToUnlockRandom": 7})"},
        {R"({"UniquePuzzlesNeededToUnlockDaily": -2147483649, "UniquePuzzlesNeededToUnlockRandom": 7})"},
        {R"({"UniquePuzzlesNeededToUnlockDaily": 18446744073709551615, "UniquePuzzlesNeededToUnlockRandom": 7})"},
        {R"({"LongPressTime": 1e300, "UniquePuzzlesNeededToUnlockRandom": 7})"},
        {R"({"LongPressTime": -1e39, "UniquePuzzlesNeededToUnlockRandom": 7})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        engine::LogCapture log;
        const SceneSettings settings = SceneSettings::Parse(row.text, "test");
        // A row spoils one of these two fields and leaves out the other, so both must hold their
        // defaults in every row.
        EXPECT_EQ(settings.UniquePuzzlesNeededToUnlockDaily, 100);
        EXPECT_FLOAT_EQ(settings.LongPressTime, 0.4f);
        EXPECT_EQ(settings.UniquePuzzlesNeededToUnlockRandom, 7) << "the other keys are read";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    // The largest int itself is still accepted, so the limit rejects nothing that fits.
    const SceneSettings largest = SceneSettings::Parse(
        R"({"UniquePuzzlesNeededToUnlockDaily": 2147483647, "LongPressTime": 2.5})", "test");
    EXPECT_EQ(largest.UniquePuzzlesNeededToUnlockDaily, 2147483647);
    EXPECT_FLOAT_EQ(largest.LongPressTime, 2.5f);
}
