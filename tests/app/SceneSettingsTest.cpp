// Scene settings: the shipped file, and the defaults for a malformed text.
#include "app/SceneSettings.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

// Parses settings from a text laid over built-in defaults: a missing key keeps its default, while
// a text that cannot be used gives all defaults and one logged error. The shipped file is then
// loaded and spot-checked.
TEST(SceneSettings, ReadsKeysKeepsDefaultsForMissingOnesAndFallsBackOnBadText) {
    const SceneSettings partial = SceneSettings::Parse(R"({"UniquePuzzlesNeededToUnlockDaily": 5})", "test");
    EXPECT_EQ(partial.UniquePuzzlesNeededToUnlockDaily, 5);
    EXPECT_EQ(partial.UniquePuzzlesNeededToUnlockRandom, 1000);
    EXPECT_FLOAT_EQ(partial.LongPressTime, 0.4f);
    // Broken JSON, a list instead of an object, and a valid object with a value of the wrong type
    // all take the same fallback.
    for (const char* bad : {"{", "[1, 2]", R"({"LongPressTime": "slow"})"}) {
        SCOPED_TRACE(bad);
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
