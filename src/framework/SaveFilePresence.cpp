// Shared save-file operations; see SaveFilePresence.h.
#include "framework/SaveFilePresence.h"

#include "engine/base/Log.h"

#include <filesystem>
#include <system_error>

namespace zo {

// Both operations use the std::filesystem overloads that report through an error code, so failures
// do not throw; a failed check reads as absent.
bool SaveFileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool DeleteSaveFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // A missing file leaves ec clear, so only real failures get here.
    if (ec) {
        engine::Log::Error("Failed to delete save file " + path + ": " + ec.message());
        return false;
    }
    return true;
}

} // namespace zo
