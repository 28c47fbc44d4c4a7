// Progress rules of the player's record: first solves and repeats, world completion, unlocking.
#include "game/UserGameData.h"

#include "engine/base/Log.h"
#include "framework/Utils.h"
#include "framework/zoPrefs.h"
#include "game/GameDataManager.h"
#include "game/ServiceInterfaces.h"

// Applies solved puzzles to the player's record and answers questions about it; world lookups go
// through FindEntry, which gives null for a world without an entry. Random and daily solves call
// OnUniquePuzzleSolved each time, world levels only on a first solve. Preference counters change
// alongside the record, and the services hear of it only while a listener is registered.
WorldProgress* UserGameData::FindEntry(std::string_view worldName) {
    return WorldProgressContainer.TryGetValue(std::string(worldName));
}

const WorldProgress* UserGameData::FindEntry(std::string_view worldName) const {
    return WorldProgressContainer.TryGetValue(std::string(worldName));
}

const WorldProgress& UserGameData::GetWorldProgress(std::string_view worldName) const {
    const WorldProgress* entry = FindEntry(worldName);
    // Both results are references into this object, so they must not outlive it or the entry.
    return entry != nullptr ? *entry : _emptyWorldProgress;
}

bool UserGameData::IsWorldUnlocked(std::string_view worldName) const {
    const WorldProgress* entry = FindEntry(worldName);
    return entry != nullptr && entry->WorldIsUnlocked;
}

int UserGameData::GetNumPuzzlesCompletedInWorld(std::string_view worldName) const {
    const WorldProgress* entry = FindEntry(worldName);
    return entry != nullptr ? entry->NumLevelsCompleted : -1;
}

float UserGameData::GetPercentageWorldProgress(std::string_view worldName) const {
    const WorldProgress* entry = FindEntry(worldName);
    if (entry == nullptr) {
        return 0;
    }
    GameDataManager* data = GameDataManager::Instance();
    const int numLevels = data != nullptr ? data->GetNumLevelsInWorld(std::string(worldName)) : 0;
    if (numLevels <= 0) {
        return 0; // an empty or unknown world has no meaningful share
    }
    // The casts keep the fraction: 3 of 12 levels gives 25, where integer division would give 0.
    return static_cast<float>(entry->NumLevelsCompleted) / static_cast<float>(numLevels) * 100.0f;
}

void UserGameData::UnlockWorld(const std::string& worldName) {
    if (WorldProgress* entry = FindEntry(worldName)) {
        // Only the flag changes, so levels already completed in the world stay counted.
        entry->WorldIsUnlocked = true;
    } else {
        WorldProgressContainer.Add(worldName, WorldProgress{true, 0});
    }
}

void UserGameData::UpdateProgressOnSolvedRandomPuzzle() {
    OnUniquePuzzleSolved();
}

void UserGameData::UpdateProgressOnSolvedDailyPuzzle() {
    OnUniquePuzzleSolved();
    zoPrefs::IncrementIntPref(zoPrefs::NUM_DAILY_PUZZLES_SOLVED);
    if (IAchievementListener* services = IAchievementListener::Current()) {
        services->UpdateDailyAchivement(1);
    }
}

void UserGameData::UpdateWorldProgressOnSolvedPuzzle(const std::string& worldName, int completedPuzzleIndex) {
    zoPrefs::IncrementIntPref(zoPrefs::NUM_PUZZLES_SOLVED);
    if (FindEntry(worldName) == nullptr) {
        // The new entry starts at 0 completed, so index 0 still passes the first-solve test below,
        // and the dereference there finds an entry.
        WorldProgressContainer.Add(worldName, WorldProgress{});
        engine::Log::Error("world added to data on puzzle completion, not world unlocked");
    }
    GameDataManager* data = GameDataManager::Instance();
    const int numLevels = data != nullptr ? data->GetNumLevelsInWorld(worldName) : 0;

    // With 3 levels completed, index 2 is a repeat and leaves the entry alone, while index 3 is a
    // first solve and raises the count to 4.
    if (completedPuzzleIndex >= GetNumPuzzlesCompletedInWorld(worldName)) {
        WorldProgress& entry = *FindEntry(worldName);
        entry.NumLevelsCompleted = completedPuzzleIndex + 1;
        entry.WorldIsUnlocked = true;
        OnUniquePuzzleSolved();
        // Checked only on a first solve, so replaying the last level does not award the bonus
        // again. That solve brings 6 stars in all: 1 from OnUniquePuzzleSolved and 5 here. An
        // unknown level count is 0 and never matches a count of 1 or more.
        if (entry.NumLevelsCompleted == numLevels) {
            NumStars = zo::Utils::SaturatingAdd(NumStars, 5);
            zoPrefs::IncrementIntPref(zoPrefs::NUM_AREAS_COMPLETED);
            if (IAnalyticsListener* analytics = IAnalyticsListener::Current()) {
                analytics->AreaCompleted(worldName);
            }
            IAchievementListener* services = IAchievementListener::Current();
            if (services == nullptr || !services->IsLoggedIn()) {
                zoPrefs::SetBool(zoPrefs::ACHIEVMENT_AREA_COMPETED_WHILE_NOT_LOGGED_IN, true);
            }
        }
    }
    // Runs for repeats too, passing the stored count rather than the index just solved.
    if (IAchievementListener* services = IAchievementListener::Current()) {
        services->UpdateAreaAchievements(worldName, GetNumPuzzlesCompletedInWorld(worldName), numLevels);
    }
}

void UserGameData::OnUniquePuzzleSolved() {
    NumStars = zo::Utils::SaturatingAdd(NumStars, 1);
    zoPrefs::IncrementIntPref(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED);
    if (IAchievementListener* services = IAchievementListener::Current()) {
        services->UpdatePuzzleSolvedAchievements(1);
    }
}
