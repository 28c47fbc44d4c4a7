// A whole game run, headless: what it leaves in the data folder for the next run.
#include "app/GameRun.h"

#include "engine/base/DataFolder.h"
#include "engine/base/SettingsStore.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;
using testsupport::TempFolder;

int RunRandomPuzzle(const fs::path& dataDir) {
    app::CommandLine options;
    options.headless = true;
    options.random = true;
    options.frames = 3;
    options.dataDir = dataDir.string();
    return app::RunGame(options);
}

} // namespace

TEST(GameRun, RandomPuzzleKeepsItsPaletteAcrossRunsAndDiffersBetweenPlayers) {
    TempFolder first("gamerun"), second("gamerun");
    ASSERT_EQ(RunRandomPuzzle(first.Path()), 0);
    const std::string puzzle = ReadFile(first.Path() / "random_0.json");
    ASSERT_FALSE(puzzle.empty());
    // The palette drawn for the new puzzle reaches the disk when the run ends, not only at a solve.
    const std::string settings = ReadFile(first.Path() / engine::SettingsStore::FileName);
    const size_t key = settings.find("LAST_RANDOM_LEVEL_COLOR_PALETTE_INDEX");
    ASSERT_NE(key, std::string::npos) << settings;
    const std::string paletteLine = settings.substr(key, settings.find('\n', key) - key);

    ASSERT_EQ(RunRandomPuzzle(first.Path()), 0);
    EXPECT_EQ(ReadFile(first.Path() / "random_0.json"), puzzle) << "reopening shows the same puzzle";
    EXPECT_NE(ReadFile(first.Path() / engine::SettingsStore::FileName).find(paletteLine), std::string::npos)
        << "and the same palette";

    // Another player (a fresh data folder) gets a puzzle of their own.
    ASSERT_EQ(RunRandomPuzzle(second.Path()), 0);
    EXPECT_NE(ReadFile(second.Path() / "random_0.json"), puzzle);
    engine::DataFolder::SetOverride({});
}

TEST(GameRun, AScreenOpenedForAPictureLeavesThePlayersFilesAsTheyWere) {
    TempFolder data("screenrun");
    // A player with some progress: a random puzzle under way, its settings written.
    ASSERT_EQ(RunRandomPuzzle(data.Path()), 0);
    auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.Path())) {
            const std::string name = fs::relative(entry.path(), data.Path()).string();
            if (entry.is_regular_file() && !name.starts_with("corvel.log")) {
                files[name] = ReadFile(entry.path());
            }
        }
        return files;
    };
    const auto before = snapshot();
    ASSERT_FALSE(before.empty());

    for (const char* screen : {"complete", "complete_world", "unlock_flight:normal_3_1"}) {
        SCOPED_TRACE(screen);
        app::CommandLine options;
        options.headless = true;
        options.screen = screen;
        options.dataDir = data.Path().string();
        options.screenshot = (data.Path() / "shot.png").string();
        ASSERT_EQ(app::RunGame(options), 0);
        ASSERT_TRUE(fs::exists(data.Path() / "shot.png"));
        fs::remove(data.Path() / "shot.png");
        EXPECT_EQ(snapshot(), before) << "the picture's solve, unlock or stars reached the player's files";
    }
    engine::DataFolder::SetOverride({});
}
