// Catalogue lookups by world identifier.
#include "game/PermanentGameData.h"

#include <string>

#include "engine/base/Log.h"
#include "framework/zoLocalisationManager.h"

// Turns a world identifier into its catalogue entry or list position through one shared linear
// search, and builds the strings a world derives from its own fields. The search logs a miss and
// returns -1, which each lookup turns into its own fallback.
std::string PermanentWorldData::GetFolderPath() const {
    return "Data/Levels/" + Identifier + "/";
}

std::string PermanentWorldData::GetDescriptor() const {
    return zoLocalisationManager::Instance()->GetString(PuzzleType);
}

namespace {

int FindWorld(const std::vector<PermanentWorldData>& worlds, std::string_view worldName) {
    for (size_t i = 0; i < worlds.size(); ++i) {
        if (worlds[i].Identifier == worldName) {
            return static_cast<int>(i);
        }
    }
    engine::Log::Error("Failed to find world : " + std::string(worldName));
    return -1;
}

} // namespace

const PermanentWorldData* PermanentGameData::GetWorldData(std::string_view worldName) const {
    const int index = FindWorld(Worlds, worldName);
    // The pointer goes into Worlds itself, so changing the list can leave it dangling.
    return index >= 0 ? &Worlds[static_cast<size_t>(index)] : nullptr;
}

int PermanentGameData::GetWorldIndexForColor(std::string_view worldName) const {
    const int index = FindWorld(Worlds, worldName);
    return index >= 0 ? index : 0;
}
