// The screen registry's entries for the daily puzzles menu and the tutorial levels.
#include "app/GameScene.h"
#include "app/ScreenRegistry.h"

#include <charconv>
#include <cstdio>

#include "ui/UI_TutorialManager.h"
#include "ui/zoMenuMessenger.h"

namespace app {

void RegisterDailyTutorialScreens(ScreenRegistry& registry) {
    registry.Add({"daily",
                  "",
                  [](GameScene& game, const std::string&) {
                      game.messenger->OnDailyPuzzlesSelected();
                      return true;
                  },
                  0.6f,
                  {}});
    // The tutorial level N (1 to 7) with its guidance; the seventh with the hint overlay at rest.
    registry.Add({"tutorial",
                  "N",
                  [](GameScene& game, const std::string& argument) {
                      int number = 0;
                      const char* end = argument.data() + argument.size();
                      const auto [ptr, ec] = std::from_chars(argument.data(), end, number);
                      if (ec != std::errc() || ptr != end || number < 1 ||
                          number > UI_TutorialManager::NumTutorialLevels) {
                          std::fprintf(stderr,
                                       "corvel: tutorial needs a level number from 1 to %d, got \"%s\"\n",
                                       UI_TutorialManager::NumTutorialLevels, argument.c_str());
                          return false;
                      }
                      return game.PlayLevel(UI_TutorialManager::TutorialWorld, number - 1);
                  },
                  2.0f,
                  {"1", "3", "6", "7"}});
}

} // namespace app
