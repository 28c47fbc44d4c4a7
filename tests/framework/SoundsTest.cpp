// The sound table and the interim request recording that other areas assert on.
#include "framework/zoSoundManager.h"

#include <gtest/gtest.h>

#include <string>

// Looks up effects in the clip table by their enum value, then checks the sound manager's record
// of Play calls, which is shared and so is cleared before and after use.
TEST(Sounds, TableGivesEachEffectItsClipAndPitchRule) {
    EXPECT_EQ(std::string(GetSoundClipInfo(SND_MENU_CLICK)->clipPath), "Sounds/Sfx/menu_click");
    EXPECT_EQ(std::string(GetSoundClipInfo(SND_LINE_REMOVED)->clipPath),
              GetSoundClipInfo(SND_LINE_PLACED)->clipPath);
    EXPECT_FALSE(GetSoundClipInfo(SND_LEVEL_COMPLETE)->randomPitch);
    EXPECT_TRUE(GetSoundClipInfo(SND_LINE_PLACED)->randomPitch);
    EXPECT_EQ(std::string(GetSoundClipInfo(SND_VIDEO_END_LOGO)->name), "SND_VIDEO_END_LOGO");
    // A value outside the table on either side gives null, so the result must be checked when the
    // enum comes from a number.
    EXPECT_EQ(GetSoundClipInfo(static_cast<Sounds>(15)), nullptr);
    EXPECT_EQ(GetSoundClipInfo(static_cast<Sounds>(-1)), nullptr);
    for (int i = 0; i < kNumSounds; ++i) {
        EXPECT_EQ(std::string(kSoundClips[static_cast<size_t>(i)].clipPath).rfind("Sounds/Sfx/", 0), 0u) << i;
    }
}

TEST(zoSoundManager, RecordsEveryRequestInOrder) {
    zoSoundManager::ClearRecordedRequests();
    zoSoundManager::Instance()->Play(SND_LINE_PLACED);
    zoSoundManager::Instance()->Play(SND_HINT_RECIEVED, 0.3f);
    // A Play call without a second argument is recorded with 0.0f, and requests compare by both
    // fields.
    const std::vector<zoSoundManager::Request> expected{{SND_LINE_PLACED, 0.0f}, {SND_HINT_RECIEVED, 0.3f}};
    EXPECT_EQ(zoSoundManager::RecordedRequests(), expected);
    zoSoundManager::ClearRecordedRequests();
    EXPECT_TRUE(zoSoundManager::RecordedRequests().empty());
}
