// Saves survive a kill at any moment: a child process saves the player's progress, an in-level save
// and the settings in a loop and is killed at random moments, over and over; after each kill every
// file must read back as exactly the record of the round before or of the round under way, never
// a torn mixture, never an older one.
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "framework/Utils.h"
#include "framework/XmlSerializer.h"
#include "framework/zoSaveGameSystemJSON.h"
#include "framework/zoSaveGameSystemXML.h"
#include "game/UserGameData.h"
#include "puzzle/commands/GameGridSave.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace testsupport;
using engine::SettingsStore;

namespace {

constexpr const char* kProgress = "user_progress_data";
constexpr const char* kLevel = "normal_5_1_3";
constexpr const char* kCounterKey = "CRASH_TEST_ROUND";
constexpr const char* kCheckKey = "CRASH_TEST_CHECK";
constexpr int kKills = 120;

// Round k's records; they differ in size from round to round, so a torn file cannot pass for one.
UserGameData ProgressOf(int k) {
    UserGameData user;
    for (int w = 0; w <= k % 5; ++w) {
        WorldProgress progress;
        progress.WorldIsUnlocked = true;
        progress.NumLevelsCompleted = k + w;
        user.WorldProgressContainer.Add("world_" + std::to_string(w), progress);
    }
    user.NumStars = k / 3;
    user.NumPoints = k;
    user.NumHints = 25 + k % 9;
    return user;
}

GameGridSave LevelSaveOf(int k) {
    GameGridSave save;
    for (int i = 0; i <= k % 20; ++i) {
        save.FilledSideIndexes.push_back(k + i);
    }
    save.HintedSideIndexes.push_back(k);
    return save;
}

std::string CheckTextOf(int k) {
    return "round " + std::to_string(k) + " " + std::string(k % 40, '#');
}

void SaveRound(int k) {
    zoSaveGameSystemXML::SaveGame(ProgressOf(k), kProgress);
    zoSaveGameSystemJSON::SaveGame(LevelSaveOf(k), kLevel);
    SettingsStore::SetInt(kCounterKey, k);
    SettingsStore::SetString(kCheckKey, CheckTextOf(k));
    SettingsStore::Save();
}

// The round each file holds, after checking that the file is exactly that round's record; nothing
// (and a test failure) when it is not.
std::optional<int> ProgressRound() {
    const std::optional<UserGameData> user = zoSaveGameSystemXML::LoadGame<UserGameData>(kProgress);
    if (!user) {
        ADD_FAILURE() << "the progress file does not load";
        return std::nullopt;
    }
    const std::string text = ReadFile(zoSaveGameSystemXML::GetSavePath(kProgress));
    if (text != zo::xml::WriteDocument(ProgressOf(user->NumPoints))) {
        ADD_FAILURE() << "the progress file is not round " << user->NumPoints << "'s record:\n" << text;
        return std::nullopt;
    }
    return user->NumPoints;
}

std::optional<int> LevelSaveRound() {
    const std::optional<GameGridSave> save = zoSaveGameSystemJSON::LoadGame<GameGridSave>(kLevel);
    if (!save || save->HintedSideIndexes.size() != 1) {
        ADD_FAILURE() << "the in-level save does not load as one of ours";
        return std::nullopt;
    }
    const int k = save->HintedSideIndexes[0];
    const std::string text = ReadFile(zoSaveGameSystemJSON::GetSavePath(kLevel));
    if (text != zo::Utils::ToJsonText(LevelSaveOf(k))) {
        ADD_FAILURE() << "the in-level save is not round " << k << "'s record:\n" << text;
        return std::nullopt;
    }
    return k;
}

std::optional<int> SettingsRound() {
    const std::string text = ReadFile(SettingsStore::FilePath());
    SettingsStore::ResetForTests();
    if (!SettingsStore::HasKey(kCounterKey)) {
        ADD_FAILURE() << "the settings file lost its round:\n" << text;
        return std::nullopt;
    }
    const int k = SettingsStore::GetInt(kCounterKey);
    // Saving what was read writes the same bytes only if the file was one whole record.
    SettingsStore::Save();
    if (SettingsStore::GetString(kCheckKey) != CheckTextOf(k) ||
        ReadFile(SettingsStore::FilePath()) != text) {
        ADD_FAILURE() << "the settings file is not round " << k << "'s record:\n" << text;
        return std::nullopt;
    }
    return k;
}

// Saves round after round from `first` until killed.
[[noreturn]] void SaveLoop(int first) {
    SettingsStore::ResetForTests();
    for (int k = first; k < first + 1'000'000; ++k) {
        SaveRound(k);
    }
    ::_exit(0);
}

} // namespace

TEST(SaveCrash, EveryFileIsTheOldOrTheNewRecordAfterAKillAtAnyMoment) {
    TempDataFolder data("save-crash");
    SaveRound(0);

    // Kills land anywhere in the first few rounds of each child, whatever the disk's speed.
    const auto start = std::chrono::steady_clock::now();
    for (int k = 1; k <= 5; ++k) {
        SaveRound(k);
    }
    const auto round = (std::chrono::steady_clock::now() - start) / 5;
    const int spanMicros =
        static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(3 * round).count()) + 50;
    SettingsStore::ResetForTests();

    engine::RandomStateScope keep;
    engine::Random::InitState(15);
    int last = 5; // the round every file is known to hold
    int killedMidRound = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveLoop(last + 1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(engine::Random::Range(0, spanMicros)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const std::optional<int> progress = ProgressRound();
        const std::optional<int> level = LevelSaveRound();
        const std::optional<int> settings = SettingsRound();
        ASSERT_TRUE(progress && level && settings);
        // Each round saves the progress, then the in-level save, then the settings: at the kill every
        // file holds the round under way or the one before, and none went back.
        EXPECT_GE(*settings, last);
        EXPECT_LE(*settings, *level);
        EXPECT_LE(*level, *progress);
        EXPECT_LE(*progress, *settings + 1);
        if (*progress != *settings) {
            ++killedMidRound;
        }
        last = *settings;
    }
    // The kills must have hit writes, or the test shows nothing.
    EXPECT_GT(killedMidRound, 0);
    SettingsStore::ResetForTests();
}
