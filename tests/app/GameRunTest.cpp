// A whole game run, headless: what it leaves in the data folder for the next run.
#include "app/GameRun.h"

#include "engine/base/DataFolder.h"
#include "engine/base/SettingsStore.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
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
