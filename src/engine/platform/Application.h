// The running application as the game sees it: its identifier, the system language, the persistent
// data folder, opening web links and quitting.
#pragma once

#include "engine/platform/SystemLanguage.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Application {
  public:
    // The identifier is a setting: the store's "APPLICATION_IDENTIFIER", else the desktop edition's
    // default. A stored value that is no package name (letters, digits, '.', '_', '-') is ignored.
    static constexpr const char* kIdentifierKey = "APPLICATION_IDENTIFIER";
    static constexpr const char* kDefaultIdentifier = "com.corvel.desktop";
    static const std::string& identifier();
    // Stores the identifier in the settings (seen at once, durable on the store's Save()); an
    // empty or malformed one is refused with a warning.
    static void SetIdentifier(std::string identifier);
    static bool IsValidIdentifier(const std::string& identifier);

    // The player's languages, best first: each entry of the GNU list LANGUAGE ("cs:de"), then the
    // first of LC_ALL, LC_MESSAGES and LANG that is set and not empty. Unknown entries are kept, so
    // that a report can name what the system asked for.
    static std::vector<SystemLanguage> systemLanguages();
    // The first of systemLanguages(); Unknown when none is set.
    static SystemLanguage systemLanguage();

    static const std::filesystem::path& persistentDataPath();

    // Opens an http or https address with the desktop's opener (xdg-open, no shell). Anything else
    // (other schemes, control characters, no host) is refused with a logged error. False when refused
    // or when the opener could not be started.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
    // Tests replace the opener so that nothing is launched; nullptr restores xdg-open.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    // A message the player must read before the game can start (no window is open yet): a dialog of
    // the desktop when there is a display. False when none could be shown.
    static bool ShowStartupMessage(const std::string& title, const std::string& text);

    // Asks the frame loop to end after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
};

} // namespace engine
