// Look-ups and plain changes of the player's record.
#include "game/UserGameData.h"

// Both FindEntry overloads return null for a world without an entry, and the readers each turn
// that null into their own default. UnlockWorld and GetOrAddWorldProgress add the missing entry
// instead. The container is keyed by std::string, so each look-up copies the view into a temporary
// key.
WorldProgress* UserGameData::FindEntry(std::string_view worldName) {
    return WorldProgressContainer.TryGetValue(std::string(worldName));
}

const WorldProgress* UserGameData::FindEntry(std::string_view worldName) const {
    return WorldProgressContainer.TryGetValue(std::string(worldName));
}

const WorldProgress& UserGameData::GetWorldProgress(std::string_view worldName) const {
    const WorldProgress* entry = FindEntry(worldName);
    // The fallback is a member because a reference is returned; a local default would dangle.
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

float UserGameData::GetPercentageWorldProgress(std::string_view worldName, int numLevels) const {
    const WorldProgress* entry = FindEntry(worldName);
    if (entry == nullptr || numLevels <= 0) {
        return 0; // an empty or unknown world has no meaningful share
    }
    // The cast comes before the division, which would otherwise drop the fraction: 3 of 8 levels
    // give 37.5.
    return static_cast<float>(entry->NumLevelsCompleted) / static_cast<float>(numLevels) * 100.0f;
}

void UserGameData::UnlockWorld(const std::string& worldName) {
    if (WorldProgress* entry = FindEntry(worldName)) {
        // Only the flag changes, so completed levels stay counted.
        entry->WorldIsUnlocked = true;
    } else {
        WorldProgressContainer.Add(worldName, WorldProgress{true, 0});
    }
}

WorldProgress& UserGameData::GetOrAddWorldProgress(const std::string& worldName) {
    if (WorldProgress* entry = FindEntry(worldName)) {
        return *entry;
    }
    WorldProgressContainer.Add(worldName, WorldProgress{});
    // Looked up again to return the stored entry, not the temporary passed to Add.
    return *FindEntry(worldName);
}
