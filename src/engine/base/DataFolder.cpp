// Persistent data folder resolution.
#include "engine/base/DataFolder.h"

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace engine {

namespace {

// Works out the data folder once and keeps the result until SetOverride clears it. Path asks
// Resolve for the location, creates the folder, clears dead writers' temporary files from it and
// stores the path. Later changes to the environment are therefore not seen until the next
// SetOverride, which also raises the generation number.
struct DataFolderState {
    std::filesystem::path override;
    std::optional<std::filesystem::path> resolved;
    int generation = 0;
};

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

// A variable set to nothing counts as unset; otherwise an empty XDG_DATA_HOME would give the
// relative path "corvel".
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return (value != nullptr && value[0] != '\0') ? value : nullptr;
}

} // namespace

std::filesystem::path DataFolder::Resolve() {
    DataFolderState& state = State();
    if (!state.override.empty()) {
        return state.override;
    }
    if (const char* dir = NonEmptyEnv("CORVEL_DATA_DIR")) {
        return dir;
    }
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) {
        return std::filesystem::path(xdg) / "corvel";
    }
    if (const char* home = NonEmptyEnv("HOME")) {
        return std::filesystem::path(home) / ".local" / "share" / "corvel";
    }
    // No home at all (a bare service account): keep the data beside the working folder.
    return std::filesystem::current_path() / "corvel-data";
}

const std::filesystem::path& DataFolder::Path() {
    DataFolderState& state = State();
    if (!state.resolved) {
        std::filesystem::path path = Resolve();
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (ec) {
            Log::Error("Could not create the data folder " + path.string() + ": " + ec.message());
        }
        // Writers killed between their write and their rename leave temporary files behind.
        AtomicFile::RemoveStaleTemps(path);
        // Stored even when creation failed, so the error is not logged again on each call.
        state.resolved = std::move(path);
    }
    return *state.resolved;
}

void DataFolder::SetOverride(const std::filesystem::path& path) {
    DataFolderState& state = State();
    state.override = path;
    // Destroys the path that earlier Path() calls returned by reference, so callers must not hold
    // that reference across this call.
    state.resolved.reset();
    ++state.generation;
}

int DataFolder::Generation() {
    return State().generation;
}

} // namespace engine
