// The harnesses' shared process set-up (see FuzzSupport.h).
#include "FuzzSupport.h"

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/SettingsStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <signal.h>
#include <unistd.h>

namespace fuzz {
namespace {

// Init fills all three paths, with g_data and g_resources inside g_top, so one removal clears
// both. Until then they are empty, so the accessors and ClearDataFolder need Init to have run.
std::filesystem::path g_top;
std::filesystem::path g_data;
std::filesystem::path g_resources;

// Runs as an exit handler, where an escaping exception would end in std::terminate, hence the
// error_code form.
void RemoveTop() {
    std::error_code ec;
    std::filesystem::remove_all(g_top, ec);
}

} // namespace

// The lambda initialises a local static, so the set-up runs on the first call only and each
// harness can call Init for every input.
void Init() {
    static const bool done = [] {
        engine::Log::SetConsoleEnabled(false);
        // A memory-backed folder when there is one: the savers flush every file to disk, which would
        // otherwise cap a harness at a few hundred runs a second.
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                ? std::filesystem::path("/dev/shm")
                : std::filesystem::temp_directory_path();
        // A crash skips the clean-up at exit: folders of runs that are gone are removed here.
        for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("corvel-fuzz-")) {
                // The prefix is 12 characters long, so "corvel-fuzz-4711" gives 4711. Text that is
                // no number gives 0, which is skipped because kill treats 0 and negative values as
                // process groups. Signal 0 only probes, and ESRCH alone proves the process is
                // gone; EPERM means it still runs under another user.
                const int pid = std::atoi(name.c_str() + 12);
                if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) {
                    std::filesystem::remove_all(entry.path(), ec);
                }
            }
        }
        const std::filesystem::path pattern = base / ("corvel-fuzz-" + std::to_string(::getpid()));
        // Process IDs are reused, and the sweep above skips this one because it is alive.
        std::filesystem::remove_all(pattern, ec);
        g_top = pattern;
        g_data = g_top / "data";
        g_resources = g_top / "resources";
        std::filesystem::create_directories(g_data);
        std::filesystem::create_directories(g_resources);
        std::atexit(RemoveTop);
        engine::DataFolder::SetOverride(g_data);
        engine::SettingsStore::ResetForTests();
        engine::Resources::SetRoot(g_resources);
        return true;
    }();
    (void)done;
}

const std::filesystem::path& DataFolder() {
    return g_data;
}
const std::filesystem::path& ResourceRoot() {
    return g_resources;
}

void ClearDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(g_data, ec);
    std::filesystem::create_directories(g_data, ec);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// abort skips the exit handlers, so this run's folder stays until a later Init sweeps it.
void Fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "corvel fuzz: check failed: %s (%s:%d)\n", condition, file, line);
    std::abort();
}

} // namespace fuzz
