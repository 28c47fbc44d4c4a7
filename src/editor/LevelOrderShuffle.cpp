// Shuffling the level files of each world folder.
#include "editor/LevelOrderShuffle.h"

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"
#include "framework/Utils.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace editor {

namespace fs = std::filesystem;

namespace {

// Deals the contents of each world's level files out anew among the same file names. For each
// folder the files are listed in sorted order, read into memory, swapped there and written back.
// Both folders and files are sorted first, so that the same random sequence meets the same files.
std::vector<fs::path> LevelFilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        std::error_code typeError;
        if (entry.path().extension() == ".json" && entry.is_regular_file(typeError)) {
            files.push_back(entry.path());
        }
    }
    // A fixed starting order, so that a seeded shuffle repeats whatever order the folder lists in.
    std::sort(files.begin(), files.end());
    return files;
}

bool ShuffleFolder(const fs::path& folder) {
    const std::vector<fs::path> files = LevelFilesOf(folder);
    // Every file is read first: a folder is either shuffled whole or left alone.
    std::vector<std::string> contents;
    for (const fs::path& file : files) {
        std::optional<std::string> text = engine::AtomicFile::Read(file);
        if (!text) {
            engine::Log::Error("Could not read level file, its folder is not shuffled: " + file.string());
            return false;
        }
        contents.push_back(std::move(*text));
    }
    std::vector<int> perm(files.size());
    std::iota(perm.begin(), perm.end(), 0);
    zo::Utils::Shuffle(perm);
    for (size_t i = 0; i < perm.size(); ++i) {
        // Swaps build on one another, so the result is not simply contents[perm[i]]. With A, B, C
        // and perm 1, 2, 0 the steps give B A C, then B C A, then A C B. Since contents are only
        // swapped, none is lost or doubled in memory.
        std::swap(contents[i], contents[static_cast<size_t>(perm[i])]);
    }
    bool ok = true;
    for (size_t i = 0; i < files.size(); ++i) {
        std::string error;
        if (!engine::AtomicFile::Write(files[i], contents[i], &error)) {
            engine::Log::Error("Could not write level file " + files[i].string() + ": " + error);
            ok = false;
        }
    }
    return ok;
}

} // namespace

int RandomiseOrderOfLevelFiles(const fs::path& levelsFolder) {
    std::vector<fs::path> folders;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(levelsFolder, ec)) {
        // A separate error code keeps ec for the opening of the levels folder, which is tested
        // after the loop.
        std::error_code typeError;
        if (entry.is_directory(typeError)) {
            folders.push_back(entry.path());
        }
    }
    if (ec) {
        engine::Log::Error("No level folder to shuffle at " + levelsFolder.string());
        return 0;
    }
    std::sort(folders.begin(), folders.end());
    int shuffled = 0;
    for (const fs::path& folder : folders) {
        // A folder without level files has nothing to fail on and is counted too.
        shuffled += ShuffleFolder(folder) ? 1 : 0;
    }
    return shuffled;
}

} // namespace editor
