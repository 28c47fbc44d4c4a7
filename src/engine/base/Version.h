// The game's version, one number for the game, its tools, the log and the package (the build's
// project version).
#pragma once

namespace engine {

// "0.3.0".
const char* Version();

// For the command-line tools: when the only argument is --version, prints "PROGRAM 0.3.0" and
// returns true.
bool PrintVersionIfAsked(int argc, char** argv, const char* program);

} // namespace engine
