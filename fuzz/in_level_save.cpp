// In-level save -> load -> save -> reload: whatever bytes the save holds, loading it onto a board
// and saving again gives a save that reloads to the same drawing and saves to the same bytes.
#include "FuzzSupport.h"

#include "framework/zoSaveGameSystemJSON.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/GameGridData.h"

namespace {

constexpr const char* kName = "fuzz_level";

struct Drawing {
    std::vector<bool> filled, hinted;
    bool operator==(const Drawing&) const = default;
};

Drawing DrawingOf(const GameGrid& grid) {
    Drawing d;
    for (const auto& side : grid.GetSides()) {
        d.filled.push_back(side->IsFilled);
        d.hinted.push_back(side->IsHinted);
    }
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearDataFolder();
    const std::string path = zoSaveGameSystemJSON::GetSavePath(kName);
    fuzz::WriteFile(path, fuzz::Text(data, size));
    const GameGridData level(4, 3);

    GameGrid first;
    first.InitGrid(level);
    first.LoadLevelProgress(kName);
    first.SaveLevelProgress(kName);
    const std::string saved = fuzz::ReadFile(path);

    GameGrid second;
    second.InitGrid(level);
    second.LoadLevelProgress(kName);
    FUZZ_CHECK(DrawingOf(second) == DrawingOf(first));
    second.SaveLevelProgress(kName);
    FUZZ_CHECK(fuzz::ReadFile(path) == saved);

    zoSaveGameSystemJSON::DeleteSaveGame(kName);
    return 0;
}
