// The screens that `corvel --screen NAME` can open, by name: each entry brings the assembled scene
// to that screen the way the player would (through the messenger) and says how long its transition
// takes to settle. A name may take an argument after a colon ("levels:tutorial"). Each area adds its
// entries in a RegisterXxxScreens function of its own file, called from RegisterAllScreens.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace app {

class GameScene;

struct ScreenEntry {
    // "main", or "levels" for "levels:WORLD".
    std::string name;
    // Shown after the name in the list ("WORLD"); empty: the screen takes no argument.
    std::string argument;
    // Brings the scene to the screen; false (with a message on stderr) when the argument is bad.
    std::function<bool(GameScene& game, const std::string& argument)> open;
    // Seconds of frames after open until the screen is at rest.
    float settleSeconds = 1.0f;
    // Example arguments for scripts/screenshots.sh (empty: none, or the single screen).
    std::vector<std::string> examples;
};

class ScreenRegistry {
  public:
    // With every area's screens registered.
    static ScreenRegistry& Instance();

    void Add(ScreenEntry entry);
    // The entry for "name" or "name:argument"; nullptr when unknown or the argument is missing or
    // not wanted.
    const ScreenEntry* Find(const std::string& fullName, std::string& argument) const;
    // "main", "levels:WORLD", ... in order of registration.
    std::vector<std::string> Names() const;
    // Every name with each example argument filled in ("levels:tutorial"), for the screenshot script.
    std::vector<std::string> ExampleNames() const;

  private:
    std::vector<ScreenEntry> _entries;
};

// Calls each area's registration once.
void RegisterAllScreens(ScreenRegistry& registry);
// The menus' screens: main, worlds, levels:WORLD, gameplay:RESOURCE and the popups of the container.
void RegisterMenuScreens(ScreenRegistry& registry);
// The play flow's screens: complete, complete_world (the popups of the solve).
void RegisterPlayScreens(ScreenRegistry& registry);

} // namespace app
