// The corvel command line: what to run (window or headless), for how many frames, at what size,
// where to save a screenshot and which folder holds the player's files.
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

    // Parses the arguments after the program name. Bad values leave `error` set.
    static CommandLine Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

} // namespace app
