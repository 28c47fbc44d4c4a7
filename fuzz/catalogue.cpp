// The world catalogue: any resource text either is refused or gives worlds whose level paths all
// resolve inside the resource root (or not at all), whatever the identifiers hold.
#include "FuzzSupport.h"

#include "engine/base/Resources.h"
#include "framework/UtilsXML.h"
#include "game/PermanentGameData.h"

#include <algorithm>
#include <filesystem>

namespace {

bool Under(const std::filesystem::path& path, const std::filesystem::path& root) {
    const std::filesystem::path p = std::filesystem::weakly_canonical(path);
    const std::filesystem::path r = std::filesystem::weakly_canonical(root);
    const auto [rootEnd, pathAt] = std::mismatch(r.begin(), r.end(), p.begin(), p.end());
    return rootEnd == r.end();
}

// Level files placed where a well-formed or an escaping identifier would find one.
void PlaceLevels() {
    static const bool placed = [] {
        const std::filesystem::path root = fuzz::ResourceRoot();
        fuzz::WriteFile(root / "Data" / "Levels" / "tutorial" / "1.json", "{}");
        fuzz::WriteFile(root / "Data" / "Levels" / "normal_5_1" / "2.json", "{}");
        fuzz::WriteFile(root.parent_path() / "Levels" / "outside" / "1.json", "{}");
        fuzz::WriteFile(root / "outside" / "1.json", "{}");
        return true;
    }();
    (void)placed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    PlaceLevels();
    fuzz::WriteFile(fuzz::ResourceRoot() / "Data" / "GameData.xml", fuzz::Text(data, size));
    const std::optional<PermanentGameData> catalogue =
        zo::Utils::DeserializeResourceXML<PermanentGameData>("Data/GameData");
    if (!catalogue) {
        return 0;
    }
    const size_t worlds = std::min<size_t>(catalogue->Worlds.size(), 64);
    for (size_t w = 0; w < worlds; ++w) {
        const PermanentWorldData& world = catalogue->Worlds[w];
        catalogue->GetWorldData(world.Identifier);
        catalogue->GetWorldIndexForColor(world.Identifier);
        const int levels = std::clamp(world.NumberOfLevels, 0, 4);
        for (int n = 1; n <= levels; ++n) {
            const std::string path = world.GetFolderPath() + std::to_string(n);
            const auto file = engine::Resources::ResolvePath(path, engine::Resources::TextExtensions);
            if (file) {
                FUZZ_CHECK(Under(*file, fuzz::ResourceRoot()));
            }
        }
    }
    return 0;
}
