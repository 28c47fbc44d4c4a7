// The layer rule on chosen includes, then on every include of the source tree.
#include <gtest/gtest.h>

#include <string>

#include "LayerRules.h"

using layers::Violation;

// Checks the layer rule twice: first Violation alone on hand-picked pairs of file and include,
// then CheckTree on the real sources. The pairs are plain strings and need no such files to exist,
// so a mistake in the table or the rule shows here apart from any mistake in the tree. The second
// test fails on any include that breaks the rule and lists them all.
TEST(Layers, TheRuleAllowsDownwardAndRefusesUpwardSdlAndUnknownFolders) {
    // The ranks decide most rows: game (6) may include puzzle (5), but board (7) may not include
    // services (8). Scene and input share rank 1 and are allowed both ways. Names outside the
    // table, such as "vector", are allowed as includes, while "widgets" is refused because there
    // it is the including file.
    const struct {
        const char* from;
        const char* included;
        bool allowed;
    } cases[] = {
        {"game/GameplayManager.cpp", "puzzle/GameGrid.h", true},
        {"game/GameplayManager.cpp", "game/ScreenInterfaces.h", true},
        {"ui/zoMenuMessenger.cpp", "game/GameplayManager.h", true},
        {"app/GameScene.cpp", "ui/zoMenuMessenger.h", true},
        {"engine/scene/Scene.h", "engine/input/Input.h", true},
        {"engine/input/Input.h", "engine/scene/Scene.h", true},
        {"engine/render/Painter.h", "SDL.h", true},
        {"board/SideGO.cpp", "engine/render/Material.h", true},
        {"framework/sound/zoSoundManagerComponent.h", "engine/audio/AudioSource.h", true},
        {"board/GridCreator.cpp", "framework/sound/zoSoundManagerComponent.h", true},
        {"game/GameplayManager.cpp", "vector", true},
        {"game/GameplayManager.cpp", "nlohmann/json.hpp", true},
        // Upward.
        {"game/GameplayManager.cpp", "ui/zoMenuMessenger.h", false},
        {"board/SideGO.cpp", "services/zoAnalytics.h", false},
        {"ui/zoMenuMessenger.cpp", "editor/LevelEditor.h", false},
        {"engine/base/Log.h", "engine/scene/Scene.h", false},
        {"puzzle/GameGrid.h", "game/GameplayManager.h", false},
        // SDL-free layers include nothing that uses SDL.
        {"framework/zoPrefs.cpp", "framework/sound/zoSoundManagerComponent.h", false},
        {"game/GameplayManager.cpp", "engine/render/Material.h", false},
        {"engine/scene/Scene.h", "engine/render/Painter.h", false},
        {"puzzle/Cmd_FillLine.cpp", "framework/sound/zoSoundManagerComponent.h", false},
        // SDL headers only in the SDL part of the engine.
        {"board/SideGO.cpp", "SDL.h", false},
        {"app/main.cpp", "SDL2/SDL_ttf.h", false},
        {"engine/base/Log.cpp", "SDL_log.h", false},
        // A folder missing from the table.
        {"widgets/Panel.cpp", "engine/ui/Text.h", false},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> why = Violation(c.from, c.included);
        // An empty result means allowed. The reason is printed on a mismatch, which tells which
        // branch refused the include.
        EXPECT_EQ(!why.has_value(), c.allowed) << c.from << " -> " << c.included << (why ? ": " + *why : "");
    }
}

TEST(Layers, NoIncludeUnderSrcBreaksTheLayers) {
    // The macro must name the src folder itself, since layers are looked up from paths relative to
    // it. A folder that does not exist makes the directory iterator throw, so a wrong path can't
    // pass as a clean tree.
    const auto found = layers::CheckTree(CORVEL_SOURCE_TREE);
    // Gathered into one text so that a single failure shows every broken include.
    std::string report;
    for (const std::string& line : found) {
        report += line + "\n";
    }
    EXPECT_TRUE(found.empty()) << found.size() << " include(s) break the layers:\n" << report;
}
