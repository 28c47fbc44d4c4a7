// The player's progress: every unlocked or played world's progress and the totals of stars, points
// and hints. A plain record saved as "user_progress_data"; GameDataManager applies the rules and is
// its only writer.
#pragma once

#include <string>
#include <string_view>

#include "framework/zoXMLSerializableDictionary.h"
#include "game/WorldProgress.h"

class UserGameData {
  public:
    static constexpr const char* XmlName = "UserGameData";
    static constexpr int StartingHints = 25;

    zoXMLSerializableDictionary<std::string, WorldProgress> WorldProgressContainer;
    int NumStars = 0;
    int NumPoints = 0;
    int NumHints = StartingHints;

    // The world's entry, or the shared empty progress (locked, 0 completed) when it has none.
    const WorldProgress& GetWorldProgress(std::string_view worldName) const;
    bool IsWorldUnlocked(std::string_view worldName) const;
    // -1 when the world has no entry, so its first solved level always counts as a first solve.
    int GetNumPuzzlesCompletedInWorld(std::string_view worldName) const;
    // Completed levels as a percentage of numLevels, the world's level count; 0 without an entry or
    // without levels.
    float GetPercentageWorldProgress(std::string_view worldName, int numLevels) const;
    // Creates an unlocked entry, or marks the existing one unlocked.
    void UnlockWorld(const std::string& worldName);
    // The world's entry, created (locked, 0 completed) when it has none.
    WorldProgress& GetOrAddWorldProgress(const std::string& worldName);

    template <class V> void VisitFields(V& v) {
        v("WorldProgressContainer", WorldProgressContainer);
        v("NumStars", NumStars);
        v("NumPoints", NumPoints);
        v("NumHints", NumHints);
    }

  private:
    WorldProgress* FindEntry(std::string_view worldName);
    const WorldProgress* FindEntry(std::string_view worldName) const;

    WorldProgress _emptyWorldProgress;
};
