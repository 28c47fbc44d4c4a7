// The rule that one copy of the game (or of the level editor) runs on a data folder at a time: the
// run holds the folder's lock from before its first write (the log file) to its end, and a second
// copy is refused with a message in the player's language rather than losing the first's progress.
#pragma once

#include "app/CommandLine.h"
#include "engine/base/DataFolderLock.h"

#include <memory>
#include <string>

namespace app {

struct DataFolderHold {
    // Held for the run; empty when the folder cannot be locked at all (the run goes on).
    std::unique_ptr<engine::DataFolderLock> lock;
    // Another copy holds the folder: the run must stop before writing anything, with this status.
    bool refused = false;
    int status = 0;
};

// Points the data folder at --data-dir when given, then takes its lock.
DataFolderHold HoldDataFolder(const CommandLine& options);

// The message for a refused second copy, in the language the player chose (or --lang), read from
// the translation tables without writing anything.
std::string SecondCopyMessage(const CommandLine& options);

} // namespace app
