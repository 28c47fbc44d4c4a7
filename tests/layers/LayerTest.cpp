// The layer rule, read from the build's copy of the one layer list: on chosen includes, on a small
// list that shows how the reader treats links, and on every include of the source tree.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "LayerRules.h"

using layers::LayerTable;
using layers::ParseLayerTable;
using layers::Violation;

namespace {

// Checks the layer rule at three levels. ReadBuildLayers parses the list the build names and
// records a test failure when it is empty or has errors. ExpectCases then runs pairs of paths
// through Violation, with either that table or a small one written in the test. The last test
// applies the build's table to the real source tree. The chosen pairs are plain strings and need
// no files on disk, but they depend on the folders and links in the build's list.
LayerTable ReadBuildLayers() {
    std::ifstream in(CORVEL_LAYER_LIST);
    std::stringstream text;
    // A file that cannot be opened adds no text here, which leaves the table empty and trips the
    // first check below.
    text << in.rdbuf();
    std::vector<std::string> errors;
    LayerTable table = ParseLayerTable(text.str(), errors);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns one.
    EXPECT_FALSE(table.Layers.empty()) << "no layers read from " << CORVEL_LAYER_LIST;
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return table;
}

// Both paths are relative to src/, or as an include line would spell them for outside headers.
struct Case {
    const char* from;
    const char* included;
    bool allowed;
};

void ExpectCases(const LayerTable& table, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const std::optional<std::string> why = Violation(table, c.from, c.included);
        // A failure is reported at this line for every case, so the message names the pair, and
        // the reason when the include was refused.
        EXPECT_EQ(!why.has_value(), c.allowed) << c.from << " -> " << c.included << (why ? ": " + *why : "");
    }
}

// Moving a folder or changing a link in the build's list can turn a case here; the groups below
// are split by which check in Violation refuses them.
TEST(Layers, TheRuleAllowsDownwardAndRefusesUpwardUnlinkedSdlAndUnknownFolders) {
    ExpectCases(ReadBuildLayers(),
                {
                    {"game/GameplayManager.cpp", "puzzle/rules/GameGrid.h", true},
                    {"game/GameplayManager.cpp", "puzzle/commands/GridCommandController.h", true},
                    {"game/GameplayManager.cpp", "game/ScreenInterfaces.h", true},
                    {"ui/zoMenuMessenger.cpp", "game/GameplayManager.h", true},
                    {"app/GameScene.cpp", "ui/zoMenuMessenger.h", true},
                    {"engine/input/Input.h", "engine/scene/Scene.h", true},
                    {"engine/render/Painter.h", "SDL.h", true},
                    {"engine/ui/kit/Kit.h", "engine/ui/Text.h", true},
                    {"engine/core/Engine.cpp", "engine/audio/AudioSystem.h", true},
                    {"board/SideGO.cpp", "engine/render/Material.h", true},
                    {"framework/sound/zoSoundManagerComponent.h", "engine/audio/AudioSource.h", true},
                    {"editor/EditorScene.cpp", "framework/sound/zoSoundManagerComponent.h", true},
                    {"puzzle/commands/Cmd_FillLine.cpp", "puzzle/rules/Side.h", true},
                    {"puzzle/solver/Solver.cpp", "puzzle/rules/GameGridData.h", true},
                    {"game/GameplayManager.cpp", "vector", true},
                    {"game/GameplayManager.cpp", "nlohmann/json.hpp", true},
                    // Upward, between layers and between the engine's folders.
                    {"game/GameplayManager.cpp", "ui/zoMenuMessenger.h", false},
                    {"board/SideGO.cpp", "services/zoAnalytics.h", false},
                    {"ui/zoMenuMessenger.cpp", "editor/LevelEditor.h", false},
                    {"puzzle/rules/GameGrid.h", "game/GameplayManager.h", false},
                    {"engine/base/Log.h", "engine/scene/Scene.h", false},
                    {"engine/scene/Scene.h", "engine/input/Input.h", false},
                    {"engine/render/Painter.h", "engine/ui/Text.h", false},
                    {"engine/ui/Text.h", "engine/core/Engine.h", false},
                    {"engine/ui/Text.h", "engine/ui/kit/Theme.h", false},
                    // Into a library that the includer's library does not link.
                    {"puzzle/rules/GameGrid.cpp", "puzzle/commands/GridCommandController.h", false},
                    {"puzzle/rules/Side.cpp", "framework/zoSoundManager.h", false},
                    {"puzzle/rules/Tile.cpp", "puzzle/solver/Solver.h", false},
                    {"puzzle/solver/Solver.cpp", "puzzle/commands/GridCommand.h", false},
                    {"framework/zoPrefs.cpp", "framework/sound/zoSoundManagerComponent.h", false},
                    {"game/GameplayManager.cpp", "engine/render/Material.h", false},
                    {"engine/input/Input.h", "engine/render/Painter.h", false},
                    {"services/Edition.cpp", "board/BoardGlobals.h", false},
                    {"board/GridCreator.cpp", "framework/sound/zoSoundManagerComponent.h", false},
                    // SDL headers only where a library links SDL.
                    {"board/SideGO.cpp", "SDL.h", false},
                    {"app/main.cpp", "SDL2/SDL_ttf.h", false},
                    {"engine/base/Log.cpp", "SDL_log.h", false},
                    {"engine/scene/Scene.cpp", "SDL.h", false},
                    // A folder missing from the list: the old flat puzzle folder among them.
                    {"widgets/Panel.cpp", "engine/ui/Text.h", false},
                    {"puzzle/GameGrid.cpp", "puzzle/rules/Side.h", false},
                });
}

TEST(Layers, TheReaderFollowsLinksThroughLowerLibrariesAndRefusesLinksUpward) {
    std::vector<std::string> errors;
    // Ranks come out as a 0, b and c 1, d 2, e 3, f 4 and g 5. Library top reaches itself, mid and
    // low; late reaches itself, side and low. The order of these lines matters, since it sets the
    // ranks, the line numbers in the errors and which links are known.
    const LayerTable table = ParseLayerTable("low a\n"
                                             "mid b|c d : low\n"
                                             "side e : low\n"
                                             "top f : mid top late\n"
                                             "late g : side\n"
                                             "empty : low\n",
                                             errors);
    // Must stop the test on a wrong count, as the next lines index the list. The two bad links of
    // top are reported singly and do not undo its good link to mid, which the first case below
    // relies on.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "layer list line 4: top links top, which is not listed before it");
    EXPECT_EQ(errors[1], "layer list line 4: top links late, which is not listed before it");
    EXPECT_EQ(errors[2], "layer list line 6: empty has no folder");
    // From g, both a and b have a lower rank, yet only a is allowed: low is reached through side,
    // while mid is not reached at all. Rank alone is not enough.
    ExpectCases(table, {
                           {"f/x.h", "a/y.h", true},  // through mid
                           {"f/x.h", "e/y.h", false}, // side is not linked
                           {"b/x.h", "c/y.h", true},  // one rank
                           {"c/x.h", "b/y.h", true},
                           {"b/x.h", "d/y.h", false}, // a higher rank of its own library
                           {"d/x.h", "b/y.h", true},
                           {"a/x.h", "b/y.h", false},
                           {"g/x.h", "a/y.h", true}, // through side
                           {"g/x.h", "b/y.h", false},
                       });
}

TEST(Layers, NoIncludeUnderSrcBreaksTheLayers) {
    // CheckTree collects every violation instead of stopping at the first, so one run shows the
    // whole list to mend.
    const auto found = layers::CheckTree(ReadBuildLayers(), CORVEL_SOURCE_TREE);
    std::string report;
    for (const std::string& line : found) {
        report += line + "\n";
    }
    EXPECT_TRUE(found.empty()) << found.size() << " include(s) break the layers:\n" << report;
}

} // namespace
