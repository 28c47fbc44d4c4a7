// The editor's file browser over the resource folder (data/): lists a folder's subfolders and level
// files, moves between folders without ever leaving the resource folder, and turns a clicked or typed
// name into a level file path, refusing any name that could reach outside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// Whether path lies inside folder once both are resolved (symbolic links followed); false for the
// folder itself.
bool PathIsInside(const std::filesystem::path& path, const std::filesystem::path& folder);
// The path with what exists of it resolved, absolute.
std::filesystem::path ResolvedPath(const std::filesystem::path& path);

class LevelFileBrowser {
  public:
    enum class Mode { Closed, Open, SaveAs };
    struct Entry {
        std::string Name; // a file's name keeps its ".json"
        bool IsFolder = false;
        bool operator==(const Entry&) const = default;
    };

    static constexpr std::string_view Extension = ".json";

    void SetRoot(const std::filesystem::path& root);
    const std::filesystem::path& Root() const { return _root; }

    // Shows the browser at folder (relative to the root, "/"-separated), or at the nearest existing
    // folder above it.
    void OpenAt(Mode mode, std::string_view folder);
    void Close() { _mode = Mode::Closed; }
    Mode GetMode() const { return _mode; }
    bool IsOpen() const { return _mode != Mode::Closed; }

    // The folder shown, relative to the root ("" for the root itself).
    const std::string& CurrentFolder() const { return _folder; }
    // Subfolders first, then level files, each in name order.
    std::vector<Entry> List() const;
    // Into a subfolder of the one shown; false for anything else.
    bool EnterFolder(std::string_view name);
    // To the parent folder; at the root nothing happens.
    void GoUp();

    // The level file that a name stands for inside the folder shown. A name is one or more plain
    // components joined by "/", with ".json" added when it has no extension. Refused, with the reason
    // in error: an empty name, an absolute one, "." or ".." components, backslashes or control
    // characters, another extension, and any path that resolves (symbolic links followed) outside the
    // root.
    std::optional<std::filesystem::path> Resolve(std::string_view name, std::string* error = nullptr) const;

    // Whether path lies inside the root once resolved.
    bool Contains(const std::filesystem::path& path) const;

    // The name typed in the save-as field, and the last refusal shown to the author.
    std::string NameField;
    std::string LastError;

  private:
    std::filesystem::path FolderPath() const;

    std::filesystem::path _root;
    std::string _folder;
    Mode _mode = Mode::Closed;
};

} // namespace editor
