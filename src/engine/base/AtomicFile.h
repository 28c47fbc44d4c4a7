// Crash-safe file replacement and quarantine of unreadable files, shared by the settings store, the
// save files and the level writer: a reader never sees half a file, and a bad file is kept for study.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // The same, refusing a file larger than `maxBytes` before reading it; `why`, when given, receives
    // the reason of a refusal.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                           std::string* why);

    // Renames an unreadable file to "<name>.corrupt-<UTC timestamp>" in the same folder and logs an
    // error naming both paths and `why`. Returns the new path, or nothing when the rename failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string_view why);
    // Copies a file that was read only in part to "<name>.corrupt-<UTC timestamp>", leaving it in
    // place, and logs like MoveAside. Returns the copy's path, or nothing when it could not be made.
    static std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& path,
                                                         std::string_view why);

    // Deletes the temporary files of writers that died before their rename ("<name>.tmp-<pid>-<n>"
    // whose process no longer runs) directly in `folder`. Returns how many were removed.
    static int RemoveStaleTemps(const std::filesystem::path& folder);

    // What MoveAside and KeepCopy did since the last call, oldest first, so that the game can tell
    // the player (at most a few dozen are kept).
    struct SetAside {
        std::filesystem::path file;
        std::filesystem::path keptAs;
        bool moved = false; // the file itself was moved away (false: a copy was made)
        std::string why;
        // The file's last good copy that was loaded in its place; empty when none was.
        std::filesystem::path backupLoaded;
    };
    // Marks the latest record of `file` as replaced by its backup, so that the player hears of one
    // restored file rather than of a file set aside and, separately, of a copy loaded.
    static void NoteBackupLoaded(const std::filesystem::path& file, const std::filesystem::path& backup);
    static std::vector<SetAside> TakeSetAsideFiles();
};

} // namespace engine
