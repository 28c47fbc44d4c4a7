// The per-user persistent data folder: where settings, save files and generated puzzles live.
// Resolution order: SetOverride (the --data-dir option, tests), $CORVEL_DATA_DIR, $XDG_DATA_HOME/corvel,
// ~/.local/share/corvel. The folder is created on first use.
#pragma once

#include <filesystem>

namespace engine {

class DataFolder {
  public:
    // The folder, created if missing. A folder that cannot be created is logged once per change.
    static const std::filesystem::path& Path();

    // An empty path drops the override and falls back to the environment.
    static void SetOverride(const std::filesystem::path& path);

    // Bumped whenever the folder may have changed, so that caches of its contents know to reload.
    static int Generation();

  private:
    static std::filesystem::path Resolve();
};

} // namespace engine
