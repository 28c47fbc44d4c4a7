// Crash-safe file replacement and quarantine of unreadable files, shared by the settings store, the
// save files and the level writer: a reader never sees half a file, and a bad file is kept for study.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
  public:
    // Writes `bytes` to a temporary file beside `path`, flushes and syncs it, then renames it over
    // `path`. The old file stays untouched unless the whole write succeeded. Missing parent folders
    // are created. On failure returns false and, when given, fills `error` with the reason.
    static bool Write(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error = nullptr);

    // The whole file, or nothing when it cannot be opened or read (a folder included).
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // Renames an unreadable file to "<name>.corrupt-<UTC timestamp>" in the same folder and logs an
    // error naming both paths and `why`. Returns the new path, or nothing when the rename failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string_view why);
};

} // namespace engine
