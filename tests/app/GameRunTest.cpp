// A whole game run, headless: what it leaves in the data folder for the next run.
#include "app/GameRun.h"

#include "engine/base/DataFolder.h"
#include "engine/base/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& name) : path(fs::temp_directory_path() / ("corvel_gamerun_" + name)) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    TempDir first("first"), second("second");
    ASSERT_EQ(RunRandomPuzzle(first.path), 0);
    const std::string puzzle = ReadFile(first.path / "random_0.json");
    ASSERT_FALSE(puzzle.empty());
    // The palette drawn for the new puzzle reaches the disk when the run ends, not only at a solve.
    const std::string settings = ReadFile(first.path / engine::SettingsStore::FileName);
    const size_t key = settings.find("LAST_RANDOM_LEVEL_COLOR_PALETTE_INDEX");
    ASSERT_NE(key, std::string::npos) << settings;
    const std::string paletteLine = settings.substr(key, settings.find('\n', key) - key);

    ASSERT_EQ(RunRandomPuzzle(first.path), 0);
    EXPECT_EQ(ReadFile(first.path / "random_0.json"), puzzle) << "reopening shows the same puzzle";
    EXPECT_NE(ReadFile(first.path / engine::SettingsStore::FileName).find(paletteLine), std::string::npos)
        << "and the same palette";

    // Another player (a fresh data folder) gets a puzzle of their own.
    ASSERT_EQ(RunRandomPuzzle(second.path), 0);
    EXPECT_NE(ReadFile(second.path / "random_0.json"), puzzle);
    engine::DataFolder::SetOverride({});
}
