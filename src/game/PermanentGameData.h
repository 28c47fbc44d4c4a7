// The world catalogue, read from the resource "Data/GameData": the worlds in display order. The
// order also gives each world its colour palette (position + 1).
#pragma once

#include <string_view>
#include <vector>

#include "game/PermanentWorldData.h"

struct PermanentGameData {
    static constexpr const char* XmlName = "PermanentGameData";

    std::vector<PermanentWorldData> Worlds;

    PermanentGameData() { Worlds.reserve(32); }

    // The first world with this identifier (ordinal comparison); nullptr after the error
    // "Failed to find world : " + worldName.
    const PermanentWorldData* GetWorldData(std::string_view worldName) const;
    // That world's position in the list; 0 after the same error.
    int GetWorldIndexForColor(std::string_view worldName) const;

    template <class V> void VisitFields(V& v) { v("Worlds", Worlds); }
};
