// Where the local game services keep their files, and who signs in at start.
#pragma once

#include <filesystem>
#include <string>

struct GameServiceOptions {
    // Signs in silently as this local player at start (empty: the player remembered from last time).
    std::string Player;
    // Empty: the persistent data folder.
    std::filesystem::path DataFolder;
    // Empty: the folder in the setting CLOUD_SAVE_FOLDER, else "cloud" in the data folder.
    std::filesystem::path CloudFolder;
};
