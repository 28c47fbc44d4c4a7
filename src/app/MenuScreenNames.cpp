// The menus' entries of the screen registry: each opens its screen as the player would reach it.
#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/ScreenRegistry.h"

#include <cstdio>

#include "game/GameDataManager.h"
#include "game/PermanentGameData.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace app {

namespace {

// Drives the running game through its own messenger, controller and level start, so each screen
// opens in the state the player's actions would give it. Each registry entry holds an opener that
// returns false when its argument cannot be used or its level does not start, and true once the
// last request is made. An opener that needs two menu changes runs frames between them, because
// the second must not come while the first still blocks. None waits for its own last slide.
bool IsWorld(GameScene& game, const std::string& world) {
    for (const PermanentWorldData& data : game.gameData->GetGameData().Worlds) {
        if (data.Identifier == world) {
            return true;
        }
    }
    // Reached only after the whole list has been compared. The match is exact, so letter case
    // counts.
    std::fprintf(stderr, "corvel: no world is called \"%s\"\n", world.c_str());
    return false;
}

// Each menu change waits for the block of the one before; the frames in between run the slides.
void WaitForMenuChange(GameScene& game) {
    engine::Scene& scene = *game.scene;
    // The limit of 30 frames, half a second of game time, keeps the loop from running forever if
    // the block never lifts. With no block no frame runs, and the caller is not told which of the
    // two ended the wait.
    for (int i = 0; i < 30 && game.menus->IsMenuChangeBlocked(); ++i) {
        scene.Step(1.0f / 60.0f);
    }
}

// Goes straight to the controller, with no menu change before it and so nothing to wait for. The
// constant true lets an opener return the call directly.
bool OpenPopup(GameScene& game, zoPopupType popup) {
    game.menus->ShowPopup(popup);
    return true;
}

} // namespace

// The openers capture nothing and work only on the GameScene they are handed, so they can be
// registered before any scene exists.
void RegisterMenuScreens(ScreenRegistry& registry) {
    // Nothing to do here: this screen is on show without any player action.
    registry.Add({"main", "", [](GameScene&, const std::string&) { return true; }, 0.6f, {}});
    registry.Add({"worlds",
                  "",
                  [](GameScene& game, const std::string&) {
                      game.messenger->OnPlaySelected();
                      return true;
                  },
                  0.6f,
                  {}});
    registry.Add({"levels",
                  "WORLD",
                  [](GameScene& game, const std::string& world) {
                      // Checked before the first menu change, so a misspelt world leaves the menus
                      // as they were.
                      if (!IsWorld(game, world)) {
                          return false;
                      }
                      game.messenger->OnPlaySelected();
                      WaitForMenuChange(game);
                      game.messenger->OnWorldSelected(world);
                      return true;
                  },
                  1.1f,
                  {"tutorial", "normal_5_2"}});
    registry.Add({"gameplay",
                  "RESOURCE",
                  [](GameScene& game, const std::string& resource) {
                      std::string world;
                      int index = 0;
                      // world and index are filled by the parser and mean something only when it
                      // succeeds.
                      if (!CommandLine::ParseLevelResource(resource, world, index)) {
                          std::fprintf(stderr,
                                       "corvel: gameplay needs a level resource such as "
                                       "Data/Levels/tutorial/1, got \"%s\"\n",
                                       resource.c_str());
                          return false;
                      }
                      return game.PlayLevel(world, index);
                  },
                  0.6f,
                  {"Data/Levels/tutorial/1"}});
    // The puzzle-complete popup over the first tutorial level, after its wait and slide.
    registry.Add({"complete",
                  "",
                  [](GameScene& game, const std::string&) {
                      // Level indices count from 0.
                      if (!game.PlayLevel("tutorial", 0)) {
                          return false;
                      }
                      WaitForMenuChange(game);
                      // Reports the solve without one taking place, so the popup comes up over a
                      // board that is still unsolved.
                      game.messenger->OnPuzzleComplete();
                      return true;
                  },
                  2.6f,
                  {}});
    registry.Add({"unlock_world",
                  "WORLD",
                  [](GameScene& game, const std::string& world) {
                      if (!IsWorld(game, world)) {
                          return false;
                      }
                      game.messenger->OnPlaySelected();
                      WaitForMenuChange(game);
                      game.messenger->OnLockedWorldSelected(world, {});
                      return true;
                  },
                  1.0f,
                  {"normal_4_1"}});
    registry.Add({"unlock_daily",
                  "",
                  [](GameScene& game, const std::string&) {
                      // The threshold comes from the scene's settings, so the popup follows the
                      // value the game is set up with.
                      game.messenger->OnLockedDailyOrRandomSelected(
                          game.settings.UniquePuzzlesNeededToUnlockDaily);
                      return true;
                  },
                  0.5f,
                  {}});
    registry.Add(
        {"languages",
         "",
         [](GameScene& game, const std::string&) { return OpenPopup(game, zoPopupType::LANGUAGES_POPUP); },
         0.5f,
         {}});
    registry.Add(
        {"settings",
         "",
         [](GameScene& game, const std::string&) { return OpenPopup(game, zoPopupType::SETTINGS_POPUP); },
         0.5f,
         {}});
    registry.Add({"message",
                  "",
                  [](GameScene& game, const std::string&) {
                      game.messenger->ShowMessageBox("STR_NOT_ENOUGH_STARS");
                      return true;
                  },
                  0.5f,
                  {}});
    registry.Add({"hints",
                  "",
                  [](GameScene& game, const std::string&) {
                      // Enters at the point where a reward video has ended, so no video has to
                      // play.
                      game.messenger->OnRewardVideoWatched();
                      return true;
                  },
                  0.5f,
                  {}});
    registry.Add({"exit",
                  "",
                  [](GameScene& game, const std::string&) {
                      return OpenPopup(game, zoPopupType::EXIT_TO_DESKTOP_POPUP);
                  },
                  0.5f,
                  {}});
}

} // namespace app
