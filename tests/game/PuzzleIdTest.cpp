// Puzzle identities: the level name and the two files every kind of puzzle goes by.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/DataFolder.h"
#include "game/PuzzleId.h"

TEST(PuzzleId, EachKindNamesItsLevelItsInLevelSaveAndItsPuzzleFile) {
    const struct {
        PuzzleId id;
        const char* world;
        const char* levelName;
        const char* saveFile;
    } cases[] = {
        {PuzzleId::Level("normal_5_2", 0), "normal_5_2", "Data/Levels/normal_5_2/1",
         "Data_Levels_normal_5_2_1.jsonsav"},
        {PuzzleId::Random(4), "random", "random_4", "random_4.jsonsav"},
        {PuzzleId::Daily(0), "daily_puzzle_1", "daily_puzzle_1_0", "daily_puzzle_1_0.jsonsav"},
        {PuzzleId::Daily(1), "daily_puzzle_2", "daily_puzzle_2_1", "daily_puzzle_2_1.jsonsav"},
        {PuzzleId::Daily(3), "daily_puzzle_4", "daily_puzzle_4_3", "daily_puzzle_4_3.jsonsav"},
        // A size outside 0..3 keeps the menu's text identifier as its world.
        {PuzzleId::Daily(7), "STR_MENU_DAILY", "STR_MENU_DAILY_7", "STR_MENU_DAILY_7.jsonsav"},
    };
    const std::filesystem::path folder = engine::DataFolder::Path();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelName);
        EXPECT_EQ(c.id.World, c.world);
        EXPECT_EQ(c.id.LevelName(), c.levelName);
        EXPECT_EQ(std::filesystem::path(c.id.InLevelSavePath()), folder / c.saveFile);
        EXPECT_EQ(std::filesystem::path(c.id.PuzzleFilePath()),
                  folder / (std::string(c.levelName) + ".json"));
    }
}

TEST(PuzzleId, KindWorldAndIndexTogetherMakeTheIdentity) {
    EXPECT_EQ(PuzzleId::Random(3), PuzzleId::Random(3));
    EXPECT_NE(PuzzleId::Random(3), PuzzleId::Random(4));
    // The same world and index as another kind is another puzzle, with other files.
    const PuzzleId daily = PuzzleId::Daily(1);
    const PuzzleId level = PuzzleId::Level(daily.World, daily.Index);
    EXPECT_NE(daily, level);
    EXPECT_NE(daily.LevelName(), level.LevelName());
}
