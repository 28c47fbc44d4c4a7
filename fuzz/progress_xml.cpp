// The player's progress file: any bytes either are refused (and kept aside) or load to a record that
// survives a solve, an unlock and a hint and then saves and reloads to the same document.
#include "FuzzSupport.h"
#include "framework/Utils.h"

#include "framework/XmlSerializer.h"
#include "framework/zoSaveGameSystemXML.h"
#include "game/UserGameData.h"

#include <filesystem>

namespace {
constexpr const char* kName = "user_progress_data";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearDataFolder();
    fuzz::WriteFile(zoSaveGameSystemXML::GetSavePath(kName), fuzz::Text(data, size));

    std::optional<UserGameData> loaded = zoSaveGameSystemXML::LoadGame<UserGameData>(kName);
    if (!loaded) {
        return 0;
    }
    UserGameData& user = *loaded;
    // What the game does with a loaded record: a first solve in a world, an unlock, a hint.
    user.UnlockWorld("tutorial");
    WorldProgress& tutorial = user.GetOrAddWorldProgress("tutorial");
    tutorial.NumLevelsCompleted = zo::Utils::SaturatingAdd(tutorial.NumLevelsCompleted, 1);
    user.NumStars = zo::Utils::SaturatingAdd(user.NumStars, 1);
    user.NumHints = zo::Utils::SaturatingAdd(user.NumHints, -1);
    user.GetPercentageWorldProgress("tutorial", 10);

    FUZZ_CHECK(zoSaveGameSystemXML::SaveGame(user, kName));
    const std::optional<UserGameData> reloaded = zoSaveGameSystemXML::LoadGame<UserGameData>(kName);
    FUZZ_CHECK(reloaded.has_value());
    FUZZ_CHECK(zo::xml::WriteDocument(*reloaded) == zo::xml::WriteDocument(user));
    return 0;
}
