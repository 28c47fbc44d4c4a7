// One world of the catalogue: its identifier (also its name's localisation key, its progress key and
// its level folder), descriptor key, size class, level count and unlock cost.
#pragma once

#include <string>

struct PermanentWorldData {
    static constexpr const char* XmlName = "PermanentWorldData";

    std::string Identifier;
    std::string PuzzleType; // localisation key of the descriptor line
    std::string PuzzleSize; // "size_very_small" .. "size_huge"
    int NumberOfLevels = 0;
    int UnlockCost = 1;

    // "Data/Levels/" + Identifier + "/".
    std::string GetFolderPath() const;
    // The descriptor line in the current language (the text of PuzzleType).
    std::string GetDescriptor() const;

    template <class V> void VisitFields(V& v) {
        v("Identifier", Identifier);
        v("PuzzleType", PuzzleType);
        v("PuzzleSize", PuzzleSize);
        v("NumberOfLevels", NumberOfLevels);
        v("UnlockCost", UnlockCost);
    }
};
