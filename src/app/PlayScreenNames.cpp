// The play flow's entries of the screen registry: the puzzle-complete popup after a real solve (the
// loop trail draws the solution), the world unlock popup and the daily/random unlock popup.
#include "app/GameScene.h"
#include "app/ScreenRegistry.h"

#include <cstdio>

#include "game/GameDataManager.h"
#include "game/GameplayManager.h"
#include "game/PermanentGameData.h"
#include "game/UserGameData.h"
#include "ui/UI_UnlockWorld.h"
#include "ui/zoMenuContainer.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace app {

namespace {

// Opens the level, waits for the gameplay menu's slide, then lets the trail solve it: the popup
// follows as after any solve.
bool SolveLevel(GameScene& game, const std::string& world, int index) {
    if (!game.PlayLevel(world, index)) {
        return false;
    }
    for (int i = 0; i < 40; ++i) {
        game.scene->Step(1.0f / 60.0f);
    }
    game.gameplay->AutoSolvePuzzleForVideo(0.2f);
    return true;
}

// Seconds from the start of the solve until the popup has slid in and counted everything up.
constexpr float kCompleteSettle = 0.2f + 0.6f + 1.8f + 0.3f + 4 * 0.55f + 0.3f;

bool IsWorld(GameScene& game, const std::string& world) {
    for (const PermanentWorldData& data : game.gameData->GetGameData().Worlds) {
        if (data.Identifier == world) {
            return true;
        }
    }
    std::fprintf(stderr, "corvel: no world is called \"%s\"\n", world.c_str());
    return false;
}

} // namespace

void RegisterPlayScreens(ScreenRegistry& registry) {
    // The first level of the first Classic world ("Classic 1 - 1") solved for the first time: its
    // star, points and the world's progress. The run plays on a copy of the data folder.
    registry.Add({"complete",
                  "",
                  [](GameScene& game, const std::string&) {
                      game.gameData->UnlockWorld("normal_3_1");
                      return SolveLevel(game, "normal_3_1", 0);
                  },
                  kCompleteSettle,
                  {}});
    // The last level of the tutorial: the world-complete heading, the gift and the bonus hints.
    registry.Add({"complete_world",
                  "",
                  [](GameScene& game, const std::string&) {
                      const int last = game.gameData->GetNumLevelsInWorld("tutorial") - 1;
                      return SolveLevel(game, "tutorial", last);
                  },
                  kCompleteSettle,
                  {}});
    // A world unlocked with exactly its price, half a second into the star flight.
    registry.Add({"unlock_flight",
                  "WORLD",
                  [](GameScene& game, const std::string& world) {
                      if (!IsWorld(game, world)) {
                          return false;
                      }
                      game.gameData->GetUserGameData().NumStars = game.gameData->GetWorldUnlockCost(world);
                      game.messenger->RefreshAllMenus();
                      game.messenger->OnPlaySelected();
                      for (int i = 0; i < 40; ++i) {
                          game.scene->Step(1.0f / 60.0f);
                      }
                      game.messenger->OnLockedWorldSelected(world, {900, 300, 0});
                      for (int i = 0; i < 30; ++i) {
                          game.scene->Step(1.0f / 60.0f);
                      }
                      if (auto* popup = dynamic_cast<UI_UnlockWorld*>(
                              game.screens.container->unlock_world_popup.Get())) {
                          popup->OnUnlockForStars();
                      }
                      return true;
                  },
                  0.7f,
                  {"normal_4_1"}});
}

} // namespace app
