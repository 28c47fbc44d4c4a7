// Resource roots and lookup.
#include "engine/base/Resources.h"

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

// The flag is separate from the list because an empty list can be a valid outcome, for example
// when CORVEL_RESOURCES is just ":".
struct ResourceState {
    std::vector<std::filesystem::path> roots;
    bool initialised = false;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// The error_code overload does not throw; a path that cannot be examined counts as no folder.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// An installed game keeps every resource in share/corvel beside its bin folder.
std::filesystem::path InstalledRoot(const std::filesystem::path& exe) {
    // exe is the folder of the executable, not the file, so one parent_path() leaves bin:
    // /opt/game/bin gives /opt/game/share/corvel.
    return exe.parent_path() / "share" / "corvel";
}

// The first source that applies wins: the environment list, then an installed tree, then a build
// tree. Only the build case combines a data folder with a generated one.
std::vector<std::filesystem::path> DefaultRoots() {
    std::vector<std::filesystem::path> roots;
    if (const char* env = std::getenv("CORVEL_RESOURCES"); env != nullptr && env[0] != '\0') {
        std::string_view list(env);
        while (!list.empty()) {
            const size_t colon = list.find(':');
            // With no colon left, substr(0, npos) takes the whole remainder. Empty items are
            // skipped, so "/a::/b" gives the two roots /a and /b.
            const std::string_view item = list.substr(0, colon);
            if (!item.empty()) {
                roots.emplace_back(item);
            }
            list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
        }
        return roots;
    }
    const std::filesystem::path exe = Resources::ExecutableFolder();
    if (!exe.empty() && IsFolder(InstalledRoot(exe) / "Data")) {
        roots.push_back(InstalledRoot(exe));
        return roots;
    }
    // A build folder, wherever it lies: the configured source data/, then the build's generated/.
    const std::filesystem::path source = Resources::SourceDataFolder();
    if (!source.empty() && IsFolder(source)) {
        roots.push_back(source);
    } else if (!exe.empty()) {
        // A source tree moved since it was configured: data/ beside the executable or up to three
        // folders above it.
        std::filesystem::path folder = exe;
        // From /w/build/bin this tries /w/build/bin/data, /w/build/data and /w/data, and the
        // nearest one wins.
        for (int up = 0; up <= 3; ++up) {
            if (IsFolder(folder / "data")) {
                roots.push_back(folder / "data");
                break;
            }
            // The parent of "/" is "/" itself, so without the equality test the loop would keep
            // probing the same folder.
            if (!folder.has_parent_path() || folder.parent_path() == folder) {
                break;
            }
            folder = folder.parent_path();
        }
    }
    // With neither a source folder nor a known executable, fall back to data/ under the current
    // working directory.
    if (roots.empty() && exe.empty()) {
        roots.emplace_back("data");
    }
    // Added after the source data, so a source file hides a generated one that resolves from the
    // same request.
    const std::filesystem::path generated = Resources::GeneratedFolder();
    if (!generated.empty() && IsFolder(generated)) {
        roots.push_back(generated);
    } else if (!exe.empty()) {
        // Added without checking that it exists: lookups find nothing there until it is created,
        // and then need no new root list.
        roots.push_back(exe / "generated");
    }
    return roots;
}

bool IsSafeRelative(std::string_view path) {
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) {
        return false;
    }
    // Compares whole components, so "a..b" passes while "Data/../x" is refused, even though it
    // would end up inside the root.
    for (const auto& part : p) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

std::filesystem::path Resources::SourceDataFolder() {
#ifdef CORVEL_SOURCE_DATA_DIR
    return CORVEL_SOURCE_DATA_DIR;
#else
    return {};
#endif
}

std::filesystem::path Resources::GeneratedFolder() {
#ifdef CORVEL_GENERATED_DIR
    return CORVEL_GENERATED_DIR;
#else
    return {};
#endif
}

std::filesystem::path Resources::ExecutableFolder() {
    std::error_code ec;
    // /proc/self/exe is Linux's link to the running binary. Where it cannot be read the result is
    // empty, and DefaultRoots skips the guesses based on the executable.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe.parent_path();
}

// Computes the defaults on first use and logs them once per computation. The reference is to the
// live list, so AddRoot, SetRoot or ResetRoots must not be called while iterating over it.
const std::vector<std::filesystem::path>& Resources::Roots() {
    ResourceState& state = State();
    if (!state.initialised) {
        state.roots = DefaultRoots();
        state.initialised = true;
        std::string list;
        for (const auto& root : state.roots) {
            if (!list.empty()) {
                list += ':';
            }
            list += root.string();
        }
        Log::Info("Resources from " + list);
    }
    return state.roots;
}

std::filesystem::path Resources::Root() {
    const auto& roots = Roots();
    return roots.empty() ? std::filesystem::path("data") : roots.front();
}

void Resources::SetRoot(const std::filesystem::path& path) {
    ResourceState& state = State();
    state.roots = {path};
    // Marks the list as final; otherwise the next Roots() call would overwrite it with the
    // defaults.
    state.initialised = true;
}

void Resources::AddRoot(const std::filesystem::path& path) {
    // Forces the defaults to be computed first. Pushed onto an uninitialised list, the new root
    // would be lost when Roots() later assigned the defaults.
    Roots();
    State().roots.push_back(path);
}

void Resources::ResetRoots() {
    ResourceState& state = State();
    state.roots.clear();
    state.initialised = false;
}

std::optional<std::filesystem::path> Resources::ResolvePath(std::string_view path,
                                                            std::span<const std::string_view> extensions) {
    if (!IsSafeRelative(path)) {
        Log::Error("Refused resource path outside the resources: " + std::string(path));
        return std::nullopt;
    }
    // The root outranks the extension: a .txt in the first root beats a .json in the second.
    for (const std::filesystem::path& root : Roots()) {
        for (const std::string_view extension : extensions) {
            std::filesystem::path candidate = root / path;
            // Appends the text as it is, so a dot already in the name survives: "Level1.2" becomes
            // "Level1.2.json".
            candidate += extension;
            if (IsFile(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path>
Resources::ResolvePath(std::string_view path, std::initializer_list<std::string_view> extensions) {
    // Naming the span type selects the other overload. The view lasts only for this call, which is
    // enough because the result owns its path.
    return ResolvePath(path, std::span<const std::string_view>(extensions.begin(), extensions.size()));
}

std::optional<std::string> Resources::ReadText(std::string_view path,
                                               std::span<const std::string_view> extensions) {
    // A path that matches no file gives nullopt without a log line; a refused path has already
    // been logged by ResolvePath.
    const auto file = ResolvePath(path, extensions);
    if (!file) {
        return std::nullopt;
    }
    return AtomicFile::Read(*file);
}

std::optional<std::string> Resources::ReadText(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) {
    return ReadText(path, std::span<const std::string_view>(extensions.begin(), extensions.size()));
}

} // namespace engine
