// The editor's maintenance shuffle: gives the level files of every world folder a new random order
// under the same file names.
#pragma once

#include <filesystem>

namespace editor {

// For each folder directly inside levelsFolder: its "*.json" files in name order, a shuffled list of
// their indices (zo::Utils::Shuffle), then for each i in turn the contents of file i and file perm[i]
// swapped. A folder whose files cannot all be read is left as it is, with an error line. Returns the
// number of folders shuffled.
int RandomiseOrderOfLevelFiles(const std::filesystem::path& levelsFolder);

} // namespace editor
