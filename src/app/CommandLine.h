// The corvel command line: what to run (window or headless), for how many frames, at what size,
// where to save a screenshot, which folder holds the player's files, the language and the date of
// the run.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    // 0: until the window is closed (headless runs default to one frame).
    int frames = 0;
    int width = 1280;
    int height = 720;
    std::string screenshot;
    std::string dataDir;
    bool help = false;
    bool version = false;
    // Log the frame loop's cost once a second.
    bool stats = false;

    // The game: a level resource ("Data/Levels/WORLD/N"), the random puzzle or daily puzzle N (1-4).
    std::string level;
    bool random = false;
    int daily = 0;
    // Touches drive input, as on a phone.
    bool handheld = false;
    // Headless recordings: the loop trail solves the level in this many seconds (0: no).
    float autosolve = 0;
    // The language for this run, as its column heading ("ja", "pt-BR"); empty: the usual choice.
    std::string lang;
    // A play script to run (see PlayScript.h); its actions set the run's length.
    std::string play;

    // The edition: "steam" (the desktop default), "mac", "ios" or "android".
    std::string edition = "steam";
    // Stored as the application identifier setting (on Android it tells the stores apart).
    std::string appId;
    // Signs in silently to the edition's game service as this local player.
    std::string player;
    // Stored as the cloud-save folder setting.
    std::string cloudDir;

    // Plays as if on this day ("YYYY-MM-DD"), at the real time of day: the daily puzzles and their
    // day change follow it. Empty: today.
    std::string date;

    // The level editor instead of the game.
    bool editor = false;

    // One screen by its registered name ("main", "levels:tutorial"); empty: the usual start.
    std::string screen;
    // Print the registered screen names, one a line, and stop.
    bool listScreens = false;
    // With --list-screens: every name with its example arguments filled in.
    bool listExamples = false;

    bool playsGame() const { return !level.empty() || random || daily > 0; }

    // "Data/Levels/WORLD/N" -> WORLD and level index N - 1; false for anything else.
    static bool ParseLevelResource(const std::string& resource, std::string& world, int& levelIndex);

    // Parses the arguments after the program name. Bad values leave `error` set.
    static CommandLine Parse(const std::vector<std::string>& args, std::string& error);
    // The --help text.
    static std::string Usage();
    // "corvel 0.3.0": what --version prints.
    static std::string VersionLine();
};

} // namespace app
