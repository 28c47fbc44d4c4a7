// Read-only game resources addressed by a path without extension ("Data/GameData"), looked up in
// several roots in order. An installed game (bin/corvel) finds them all in share/corvel beside its
// bin folder. A build, in whatever folder, uses the source tree's data/ it was configured with and
// then the build's generated/ (assets made at build time). $CORVEL_RESOURCES (paths separated by
// ':') replaces the defaults. SDL-free, so the rules and the catalogue load without a window.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
  public:
    // The extensions a text resource may carry, tried in this order ("" means the bare path).
    static constexpr std::string_view TextExtensions[] = {".json", ".xml", ".txt", ""};

    static const std::vector<std::filesystem::path>& Roots();
    // The first root: where authoring tools write resources back.
    static std::filesystem::path Root();
    // Replaces every root by `path`.
    static void SetRoot(const std::filesystem::path& path);
    static void AddRoot(const std::filesystem::path& path);
    // Forgets SetRoot/AddRoot and computes the default roots again on next use.
    static void ResetRoots();

    // The first existing file root / (path + extension), roots outer, extensions inner. Absolute paths
    // and ".." components are refused (logged), since resources never leave their roots.
    static std::optional<std::filesystem::path> ResolvePath(std::string_view path,
                                                            std::span<const std::string_view> extensions);
    static std::optional<std::filesystem::path>
    ResolvePath(std::string_view path, std::initializer_list<std::string_view> extensions);

    static std::optional<std::string> ReadText(std::string_view path,
                                               std::span<const std::string_view> extensions = TextExtensions);
    static std::optional<std::string> ReadText(std::string_view path,
                                               std::initializer_list<std::string_view> extensions);

    // The folder holding the running executable (empty when unknown).
    static std::filesystem::path ExecutableFolder();
    // The source data/ and the build's generated/ folders this build was configured with (empty in
    // a build that was not told).
    static std::filesystem::path SourceDataFolder();
    static std::filesystem::path GeneratedFolder();
};

} // namespace engine
