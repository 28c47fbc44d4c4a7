// Test records in the shape of the player's progress and the world catalogue, described once for the
// XML serializer.
#pragma once

#include "framework/zoXMLSerializableDictionary.h"

#include <string>
#include <vector>

// Plain records that describe themselves to the serializer: XmlName is the element name, and
// VisitFields hands each field with its name to a visitor, so the same description serves writing
// and reading. Fields are passed by reference, which lets a reading visitor fill them in. An
// element missing from the document leaves the field at its initial value.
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

// The order in VisitFields is the order of the written elements. NumHints starts at 25, so tests
// can tell a missing element from a zero.
struct UserGameData {
    static constexpr const char* XmlName = "UserGameData";
    zoXMLSerializableDictionary<std::string, WorldProgress> WorldProgressContainer;
    int NumStars = 0;
    int NumPoints = 0;
    int NumHints = 25;
    template <class V> void VisitFields(V& v) {
        v("WorldProgressContainer", WorldProgressContainer);
        v("NumStars", NumStars);
        v("NumPoints", NumPoints);
        v("NumHints", NumHints);
    }
    bool operator==(const UserGameData&) const = default;
};

struct PermanentWorldData {
    static constexpr const char* XmlName = "PermanentWorldData";
    std::string Identifier;
    std::string PuzzleType;
    std::string PuzzleSize;
    int NumberOfLevels = 0;
    // The default is not zero, so a world without this element costs 1 and a free world must say
    // 0.
    int UnlockCost = 1;
    template <class V> void VisitFields(V& v) {
        v("Identifier", Identifier);
        v("PuzzleType", PuzzleType);
        v("PuzzleSize", PuzzleSize);
        v("NumberOfLevels", NumberOfLevels);
        v("UnlockCost", UnlockCost);
    }
};

struct PermanentGameData {
    static constexpr const char* XmlName = "PermanentGameData";
    std::vector<PermanentWorldData> Worlds;
    template <class V> void VisitFields(V& v) { v("Worlds", Worlds); }
};

// Every scalar kind and a list of each, to pin the value texts.
struct AllKinds {
    static constexpr const char* XmlName = "AllKinds";
    bool Flag = false;
    int Count = 0;
    int64_t Big = 0;
    float Ratio = 0;
    double Precise = 0;
    std::string Text;
    std::vector<int> Numbers;
    std::vector<std::string> Words;
    // std::vector<bool> hands out proxy objects instead of bool references, so the serializer has
    // to treat this list apart from the others.
    std::vector<bool> Flags;
    WorldProgress Nested;
    template <class V> void VisitFields(V& v) {
        v("Flag", Flag);
        v("Count", Count);
        v("Big", Big);
        v("Ratio", Ratio);
        v("Precise", Precise);
        v("Text", Text);
        v("Numbers", Numbers);
        v("Words", Words);
        v("Flags", Flags);
        v("Nested", Nested);
    }
    // A new field joins this comparison by itself but must be added to VisitFields by hand, or
    // round trips will differ.
    bool operator==(const AllKinds&) const = default;
};

// Leaves NumPoints at 0 and NumHints at 25, so expected values beyond worlds and stars are set by
// the caller.
inline UserGameData MakeProgress(std::initializer_list<std::pair<std::string, WorldProgress>> worlds,
                                 int stars = 0) {
    UserGameData data;
    for (const auto& [name, progress] : worlds) {
        data.WorldProgressContainer.Add(name, progress);
    }
    data.NumStars = stars;
    return data;
}
