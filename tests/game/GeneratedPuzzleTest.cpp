// The random and daily puzzles: sizes, seeds and draws, their files across restarts and day changes,
// the palette, unreadable files, and that every one of them has exactly one solution.
#include "support/GameFlowTestScene.h"

#include "engine/base/Log.h"
#include "framework/zoPrefs.h"
#include "framework/zoSaveGameSystemJSON.h"
#include "game/DailyPuzzleDay.h"
#include "game/GeneratedPuzzles.h"
#include "puzzle/rules/LevelFile.h"
#include "puzzle/solver/Solver.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace gameflowtest {
namespace {

using GeneratedPuzzleTest = GameFlowTest;

// These names are also the stems of the puzzle and save files, so a changed name would leave a
// player's stored puzzle unfound.
TEST(GeneratedPuzzleNames, NamesOfTheGeneratedPuzzles) {
    EXPECT_EQ(GeneratedPuzzles::RandomLevelName(4), "random_4");
    // The first number counts from 1 and the last from 0, so size 2 gives daily_puzzle_3_2. Size 4
    // lies past the four dailies and falls back to another name instead of failing.
    const std::pair<int, std::string> daily[] = {{0, "daily_puzzle_1_0"},
                                                 {1, "daily_puzzle_2_1"},
                                                 {2, "daily_puzzle_3_2"},
                                                 {3, "daily_puzzle_4_3"},
                                                 {4, "STR_MENU_DAILY_4"}};
    for (const auto& [size, name] : daily) {
        EXPECT_EQ(GeneratedPuzzles::DailyLevelName(size), name);
    }
}

TEST(GeneratedPuzzleDraws, DailySizesAndSeedsOnTheFirstOfJanuary2024) {
    zo::Utils::SetTodayForTests(std::nullopt);
    // The seeds in the table and the day numbers in the later tests rest on this conversion, so
    // the test stops here if it is off.
    ASSERT_EQ(zo::Utils::DayAsInt(2024, 1, 1), 13030);
    // A seed is the size times 100000 plus the day number: size 2 on day 13030 gives 213030. The
    // four dailies of a day thus draw from different sequences.
    const struct {
        int size, width, height, seed;
    } rows[] = {{0, 4, 5, 13030}, {1, 6, 7, 113030}, {2, 8, 9, 213030}, {3, 10, 11, 313030}};
    for (const auto& row : rows) {
        // The daily generation draws exactly what a generator seeded with the day's seed draws.
        engine::Random::InitState(row.seed);
        const GeneratedPuzzleParameters expected = GeneratedPuzzles::DrawDailyPuzzleParameters(row.size);
        const GameGridData level = GeneratedPuzzles::GenerateDailyPuzzleForDay(13030, row.size);
        EXPECT_EQ(expected.Width, row.width);
        EXPECT_EQ(expected.Height, row.height);
        EXPECT_EQ(level.Width, row.width);
        EXPECT_EQ(level.Height, row.height);
        EXPECT_EQ(level.NumPathsNeeded, 1);
        EXPECT_FALSE(level.HasHiddenTiles);
        // The depth lies between 40 and 60 percent of the number of cells: 8 to 12 for the 4 by 5
        // puzzle, 44 to 66 for the 10 by 11 one.
        EXPECT_GE(expected.Depth, row.width * 0.4f * row.height);
        EXPECT_LE(expected.Depth, row.width * 0.6f * row.height);
        EXPECT_GE(expected.VisibleShare, 0.4f);
        EXPECT_LE(expected.VisibleShare, 0.55f);
        EXPECT_LE(expected.PermanentShare, 0.1f);
    }
}

TEST(GeneratedPuzzleDraws, RandomWidthRangesGrowWithTheSolvedCount) {
    // The rows sit on both sides of each step: the largest width is 6 up to 5 solved puzzles, 7
    // from 6, 8 from 11 and 9 from 16, while the smallest stays 6.
    const struct {
        int solved, minWidth, maxWidth;
    } rows[] = {{0, 6, 6}, {5, 6, 6}, {6, 6, 7}, {10, 6, 7}, {11, 6, 8}, {15, 6, 8}, {16, 6, 9}, {40, 6, 9}};
    for (const auto& row : rows) {
        // A fixed seed makes the 200 draws the same on each run, so the check that both ends of
        // the range turn up cannot fail by chance now and then.
        engine::Random::InitState(row.solved);
        // Both start values lie outside the possible widths, so the first draw replaces them.
        int seenMin = 100, seenMax = 0;
        for (int i = 0; i < 200; ++i) {
            const GeneratedPuzzleParameters p = GeneratedPuzzles::DrawRandomPuzzleParameters(row.solved);
            seenMin = std::min(seenMin, p.Width);
            seenMax = std::max(seenMax, p.Width);
            // The height is at least the width, so a random puzzle is never wider than it is tall.
            EXPECT_GE(p.Height, std::max(6, p.Width));
            EXPECT_LE(p.Height, 10);
        }
        EXPECT_EQ(seenMin, row.minWidth) << row.solved;
        EXPECT_EQ(seenMax, row.maxWidth) << row.solved;
    }
}

TEST(GeneratedPuzzleDraws, EveryDrawIsMadeEvenWithASingleValue) {
    // Width and height ranges of the daily sizes hold one value, yet each is drawn: the depth is the
    // third draw of the seeded sequence.
    engine::Random::InitState(77);
    // These two draws stand for the width and the height; their results are known beforehand, but
    // each moves the sequence on by one.
    engine::Random::Range(0, 1);
    engine::Random::Range(0, 1);
    // Size 0 is 4 by 5, so this draws a depth between 8 and 12.
    const float depth = engine::Random::Range(4 * 0.4f * 5, 4 * 0.6f * 5);
    engine::Random::InitState(77);
    // If a range with a single value skipped its draw, the depth would come from the first draw
    // instead of the third, and the daily puzzles would change with it.
    EXPECT_FLOAT_EQ(GeneratedPuzzles::DrawDailyPuzzleParameters(0).Depth, depth);
}

TEST(GeneratedPuzzleUniqueness, EveryDailyPuzzleOf2024AndManyRandomPuzzlesHaveOneSolution) {
    engine::LogCapture log;
    // Walks 366 day numbers, as 2024 is a leap year, starting from 13030, its first of January.
    for (int day = 13030; day < 13030 + 366; ++day) {
        for (int size = 0; size < GeneratedPuzzles::NumDailyPuzzles; ++size) {
            const GameGridData level = GeneratedPuzzles::GenerateDailyPuzzleForDay(day, size);
            EXPECT_TRUE(CountSolutions(level).IsUnique()) << "day " << day << " size " << size;
        }
    }
    for (int n = 0; n < 60; ++n) {
        // Seeded per puzzle, so a failure can be repeated from its number alone. The number also
        // serves as the solved count, which takes the 60 puzzles through all the width ranges.
        engine::Random::InitState(1000 + n);
        const GameGridData level = GeneratedPuzzles::GenerateRandomPuzzle(n);
        EXPECT_TRUE(CountSolutions(level).IsUnique()) << "random " << n;
    }
    // The capture spans both loops, so an error logged while any of these puzzles was made fails
    // the test even if the puzzle came out unique.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// FNV-1a, 64 bits: simple enough to compute anywhere, so the table can be checked by other means.
std::uint64_t Fnv1a64(const std::string& text) {
    // The standard starting value of the 64-bit hash. The multiplication below overflows on
    // purpose: unsigned arithmetic wraps modulo 2 to the 64th, as the algorithm requires.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : text) {
        // The cast matters where char is signed: byte 0xE9 would widen to a negative number and
        // flip the upper 56 bits too, giving another hash than on platforms where char is
        // unsigned. In FNV-1a the XOR comes before the multiplication.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    }
    return hash;
}

// Every player gets the same dailies on every version and platform: any change to the generator, the
// solver (MakeUnique and its budget) or the compiler's floating-point contraction that changes one of
// them fails here, naming the day.
TEST(GeneratedPuzzleDraws, EveryDailyPuzzleOf2027IsTheOneFrozenInTheTable) {
    std::ifstream table(CORVEL_GAME_TEST_DATA "/daily_puzzles_2027.txt");
    ASSERT_TRUE(table) << "missing daily_puzzles_2027.txt";
    int days = 0;
    int mismatches = 0;
    std::string line;
    while (std::getline(table, line)) {
        // Blank lines and lines starting with # are not days and must not be counted as such.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string date;
        // A row holds the date and then one hash per size, in the order of the sizes, separated by
        // white space.
        fields >> date;
        int year = 0, month = 0, day = 0;
        ASSERT_EQ(std::sscanf(date.c_str(), "%d-%d-%d", &year, &month, &day), 3) << line;
        const int dayAsInt = zo::Utils::DayAsInt(year, month, day);
        for (int size = 0; size < GeneratedPuzzles::NumDailyPuzzles; ++size) {
            std::string expected;
            fields >> expected;
            // Sixteen hexadecimal digits and the closing zero. The padding keeps leading zeros, so
            // the text can be compared directly with the table's lowercase hashes.
            char actual[17];
            std::snprintf(actual, sizeof actual, "%016" PRIx64,
                          Fnv1a64(LevelToJson(GeneratedPuzzles::GenerateDailyPuzzleForDay(dayAsInt, size))));
            // The counter goes up only on a difference, and for each one, but just the first eight
            // are named, so that a change to the generator does not flood the output. A hash
            // missing from the row reads as empty text and counts as a difference.
            if (expected != actual && ++mismatches <= 8) {
                ADD_FAILURE() << "the daily puzzle of " << date << " size " << size << " changed";
            }
        }
        ++days;
    }
    // A table that was cut short would match on the rows it still has; the number of days catches
    // that.
    EXPECT_EQ(days, 365);
    EXPECT_EQ(mismatches, 0);
}

TEST_F(GeneratedPuzzleTest, TheSameDailyPuzzleAndPaletteTwiceOnOneDay) {
    gameplay->InitDailyPuzzle(2);
    ASSERT_NE(gameplay->GetGameGrid(), nullptr);
    const GameGridData first = gameplay->GetGameGrid()->GetGridData();
    // Guards the call to back() below, which must not be made on an empty list.
    ASSERT_FALSE(palette.calls.empty());
    const int firstPalette = palette.calls.back().first;
    EXPECT_EQ(first.Width, 8);
    EXPECT_EQ(first.Height, 9);
    EXPECT_EQ(gameplay->GetLevelFilename(), "daily_puzzle_3_2");
    EXPECT_EQ(gameplay->GetCurrentWorldName(), "daily_puzzle_3");
    EXPECT_TRUE(DataFileExists("daily_puzzle_3_2.json"));
    EXPECT_GE(firstPalette, 1);
    EXPECT_LE(firstPalette, 28);
    EXPECT_EQ(palette.calls.back(), std::make_pair(firstPalette, 1.0f));

    // Generated afresh (no file), the same day gives the same puzzle and palette.
    ASSERT_TRUE(gameplay->DeleteCustomLevelPermanentFile());
    engine::Random::InitState(999); // whatever happened in between
    // With its file deleted the puzzle has to be made again, and it must seed itself from the day:
    // the state left by the line above may not show in the result.
    gameplay->InitDailyPuzzle(2);
    EXPECT_EQ(gameplay->GetGameGrid()->GetGridData(), first);
    EXPECT_EQ(palette.calls.back().first, firstPalette);

    // A generation with no file equals the tool's generation for the date.
    EXPECT_EQ(GeneratedPuzzles::GenerateDailyPuzzleForDay(13030, 2), first);
}

TEST_F(GeneratedPuzzleTest, EachDailyKeepsItsPaletteHoweverItIsOpened) {
    // Each opened on its own, generated as it opens (as by --daily N).
    std::vector<int> alone;
    // These palettes are the reference for both later passes, indexed by size.
    for (int size = 0; size < GeneratedPuzzles::NumDailyPuzzles; ++size) {
        gameplay->InitDailyPuzzle(size);
        ASSERT_FALSE(palette.calls.empty());
        alone.push_back(palette.calls.back().first);
    }
    // If all four had the same palette, a daily opened with another one's palette would go
    // unnoticed below.
    ASSERT_GT(std::set<int>(alone.begin(), alone.end()).size(), 1u) << "the day's four share no palette";

    // The daily menu makes all four on a new day; each then opened from it, and after a restart.
    gameplay->DeleteOldDailyPuzzleSaves();
    // Makes the four files in one go, before any of them is opened. A palette remembered only from
    // the last one made would then be wrong for the other three.
    DailyPuzzleDay::CreateTodaysDailyPuzzleFiles();
    for (const char* when : {"from the menu", "after a restart"}) {
        SCOPED_TRACE(when);
        // Opened from the last to the first, unlike the reference pass, so a palette that depends
        // on the order of opening does not match.
        for (int size = GeneratedPuzzles::NumDailyPuzzles - 1; size >= 0; --size) {
            // Makes sure that the palette read below was set by this opening and not by the one
            // before.
            palette.calls.clear();
            gameplay->InitDailyPuzzle(size);
            ASSERT_FALSE(palette.calls.empty());
            EXPECT_EQ(palette.calls.back().first, alone[static_cast<size_t>(size)]) << "daily " << size + 1;
        }
        // Rebuilding at the end of the first pass is what makes the second one run after a
        // restart, with the puzzle files still in place.
        BuildScene();
    }
}

TEST_F(GeneratedPuzzleTest, TheRandomPuzzleIsKeptAcrossARestartWithItsDrawnSides) {
    // Four solved puzzles give the name random_4 and index 4, and a width that can only be 6.
    zoPrefs::SetInt(zoPrefs::NUM_RANDOM_LEVELS_SOLVED, 4);
    // A save is written only while the gameplay menu is current, so the pause further down needs
    // this.
    menus->ShowMenu(zoMenuType::GAMEPLAY_MENU);
    gameplay->InitRandomLevel();
    ASSERT_NE(gameplay->GetGameGrid(), nullptr);
    EXPECT_EQ(gameplay->GetLevelFilename(), "random_4");
    EXPECT_EQ(gameplay->GetCurrentLevelIndex(), 4);
    EXPECT_EQ(gameplay->GetGameGrid()->GetWidth(), 6);
    const GameGridData level = gameplay->GetGameGrid()->GetGridData();
    // The palette of a random puzzle is kept in the preferences, and the restarted game has to use
    // this index again.
    const int paletteIndex = zoPrefs::GetInt(zoPrefs::LAST_RANDOM_LEVEL_COLOR_PALETTE_INDEX);

    Toggle(gameplay->GetGameGrid()->GetSides()[0].get());
    Toggle(gameplay->GetGameGrid()->GetSides()[5].get());
    const std::vector<int> drawn = DrawnSides();
    _scene->SendApplicationPause(true); // leaving the game saves
    ASSERT_TRUE(zoSaveGameSystemJSON::DoesSaveGameExist("random_4"));

    BuildScene();
    palette.calls.clear();
    // Another random state than before: a puzzle generated anew, instead of read from its file,
    // would not match the stored level.
    engine::Random::InitState(4242);
    gameplay->InitRandomLevel();
    EXPECT_EQ(gameplay->GetGameGrid()->GetGridData(), level);
    EXPECT_EQ(DrawnSides(), drawn);
    ASSERT_FALSE(palette.calls.empty());
    EXPECT_EQ(palette.calls.back().first, paletteIndex);
}

TEST_F(GeneratedPuzzleTest, SolvingTheRandomPuzzleRemovesItsFilesAndTheNextOneIsNew) {
    menus->ShowMenu(zoMenuType::GAMEPLAY_MENU);
    gameplay->InitRandomLevel();
    Toggle(gameplay->GetGameGrid()->GetSides()[0].get());
    gameplay->PerformSave();
    // The .json file holds the puzzle and the .jsonsav file the progress on it. Both must exist
    // here for their removal by the solve to mean anything.
    ASSERT_TRUE(DataFileExists("random_0.json"));
    ASSERT_TRUE(DataFileExists("random_0.jsonsav"));
    SolveCurrentPuzzle();
    EXPECT_FALSE(DataFileExists("random_0.json"));
    EXPECT_FALSE(DataFileExists("random_0.jsonsav"));
    // Takes the place of the complete popup, which this test does not run. The recorded solve
    // raises the count from 0 to 1, and so the next puzzle is named random_1.
    const int points = RecordSolveAsThePopupDoes();
    EXPECT_EQ(gameData->GetUserGameData().NumStars, 1);
    EXPECT_EQ(gameData->GetUserGameData().NumPoints, points);
    EXPECT_EQ(points % 2, 0); // doubled
    gameplay->OnNextPuzzle();
    EXPECT_EQ(gameplay->GetLevelFilename(), "random_1");
    EXPECT_TRUE(DataFileExists("random_1.json"));
}

TEST_F(GeneratedPuzzleTest, TheDayChangeDeletesTheFourFilesAndSaves) {
    menus->ShowMenu(zoMenuType::GAMEPLAY_MENU);
    for (int size = 0; size < 4; ++size) {
        gameplay->InitDailyPuzzle(size);
        Toggle(gameplay->GetGameGrid()->GetSides()[1].get());
        gameplay->PerformSave();
    }
    // Moves on to a world level, so that none of the dailies is current when they are deleted. The
    // deletion must find the files by their own names and leave this level's name, index and type
    // alone.
    gameplay->InitLevel("normal_3_1", 2);
    for (int size = 0; size < 4; ++size) {
        ASSERT_TRUE(DataFileExists(GeneratedPuzzles::DailyLevelName(size) + ".json"));
        ASSERT_TRUE(DataFileExists(GeneratedPuzzles::DailyLevelName(size) + ".jsonsav"));
    }
    gameplay->DeleteOldDailyPuzzleSaves();
    for (int size = 0; size < 4; ++size) {
        EXPECT_FALSE(DataFileExists(GeneratedPuzzles::DailyLevelName(size) + ".json"));
        EXPECT_FALSE(DataFileExists(GeneratedPuzzles::DailyLevelName(size) + ".jsonsav"));
    }
    // The current puzzle's identity is untouched.
    EXPECT_EQ(gameplay->GetCurrentWorldName(), "normal_3_1");
    EXPECT_EQ(gameplay->GetCurrentLevelIndex(), 2);
    EXPECT_EQ(gameplay->GetLevelFilename(), "Data/Levels/normal_3_1/3");
    EXPECT_EQ(gameplay->GetCurrentLevelType(), GameplayManager::NORMAL_LEVEL);

    // The next day's puzzle is another one.
    zo::Utils::SetTodayForTests(13031);
    // Day 13031 gives size 1 another seed, and yesterday's file is gone, so a new puzzle has to be
    // generated.
    gameplay->InitDailyPuzzle(1);
    EXPECT_NE(gameplay->GetGameGrid()->GetGridData(), GeneratedPuzzles::GenerateDailyPuzzleForDay(13030, 1));
}

TEST_F(GeneratedPuzzleTest, CompletingADailyPuzzleMarksItsFlag) {
    const zoPrefs::PrefType_Bool flags[] = {
        zoPrefs::DAILY_PUZZLE_1_COMPLETE, zoPrefs::DAILY_PUZZLE_2_COMPLETE, zoPrefs::DAILY_PUZZLE_3_COMPLETE,
        zoPrefs::DAILY_PUZZLE_4_COMPLETE};
    for (int size = 0; size < 4; ++size) {
        gameplay->InitDailyPuzzle(size);
        gameplay->OnCompletedDailyLevel();
        for (int other = 0; other < 4; ++other) {
            // Flags set in earlier rounds stay set: after size 1 the first two are true and the
            // last two still false.
            EXPECT_EQ(zoPrefs::GetBool(flags[other]), other <= size);
        }
        EXPECT_FALSE(DataFileExists(GeneratedPuzzles::DailyLevelName(size) + ".json"));
    }
    engine::LogCapture log;
    // An index past the four dailies still opens under a fallback name; completing it is reported
    // as an error.
    gameplay->InitDailyPuzzle(7);
    EXPECT_EQ(gameplay->GetCurrentWorldName(), "STR_MENU_DAILY");
    gameplay->OnCompletedDailyLevel();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid Daily puzzle index: 7"));
}

TEST_F(GeneratedPuzzleTest, CompletingADailyFlagIsNotSetForAWorldLevel) {
    // Index 0 is also the first daily's index, so a check by index alone would wrongly mark that
    // daily as complete.
    gameplay->InitLevel("normal_3_1", 0);
    gameplay->OnCompletedDailyLevel();
    EXPECT_FALSE(zoPrefs::GetBool(zoPrefs::DAILY_PUZZLE_1_COMPLETE));
}

TEST_F(GeneratedPuzzleTest, AnUnreadablePuzzleFileIsKeptAsideAndANewPuzzleGenerated) {
    // Cut short, and a whole level with an extra key holding Latin-1 text (not UTF-8).
    const std::string texts[] = {
        "{\"HH\": false, \"W\": 6",
        "{\"HH\":0,\"T\":-1,\"W\":1,\"H\":1,\"N\":1,\"Note\":\"Caf\xE9\",\"C\":[{\"T\":0,\"N\":0,\"S\":0,"
        "\"P\":0,\"D\":0}]}",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Empties the data folder before each text, so that files set aside in the first round are
        // not counted in the second.
        for (const auto& entry : std::filesystem::directory_iterator(DataPath())) {
            std::filesystem::remove_all(entry.path());
        }
        WriteFile(DataPath() / "random_0.json", text);
        // Progress that belongs to the unreadable puzzle. Applied to the new board, it would draw
        // sides 0, 1 and 2 there.
        WriteFile(DataPath() / "random_0.jsonsav",
                  "{\"FilledSideIndexes\":[0,1,2],\"HintedSideIndexes\":[]}");
        engine::LogCapture log;
        gameplay->InitRandomLevel();
        ASSERT_NE(gameplay->GetGameGrid(), nullptr);
        // With no puzzle solved the width can only be 6. The level in the second text is 1 wide,
        // so this also shows that it was not loaded.
        EXPECT_EQ(gameplay->GetGameGrid()->GetWidth(), 6);
        // The old puzzle's progress was set aside with it, not applied to the new board.
        EXPECT_FALSE(zoSaveGameSystemJSON::DoesSaveGameExist("random_0"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "Puzzle file could not be read, generating a new puzzle : " +
                                     (DataPath() / "random_0.json").string()));
        int keptAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(DataPath())) {
            const std::string name = entry.path().filename().string();
            // Each name that matches adds one. Only the beginning is compared, so whatever follows
            // the word corrupt does not matter, and the new random_0.json is not counted.
            keptAside +=
                name.starts_with("random_0.json.corrupt") || name.starts_with("random_0.jsonsav.corrupt");
        }
        // The puzzle and its save, both kept under new names instead of deleted.
        EXPECT_EQ(keptAside, 2);
        EXPECT_TRUE(DataFileExists("random_0.json")); // the new puzzle's file
    }
}

} // namespace
} // namespace gameflowtest
