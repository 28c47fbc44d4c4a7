// One world's progress in the player's record: unlocked or not, and how many levels from its start
// are completed (the highest completed level index + 1).
#pragma once

struct WorldProgress {
    static constexpr const char* XmlName = "WorldProgress";

    bool WorldIsUnlocked = false;
    int NumLevelsCompleted = 0;

    template <class V> void VisitFields(V& v) {
        v("WorldIsUnlocked", WorldIsUnlocked);
        v("NumLevelsCompleted", NumLevelsCompleted);
    }
    bool operator==(const WorldProgress&) const = default;
};
