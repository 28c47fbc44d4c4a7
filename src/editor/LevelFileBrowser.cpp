// Listing, moving between folders and the refusal rule for names.
#include "editor/LevelFileBrowser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace editor {

namespace fs = std::filesystem;

// Works for files that do not exist yet, as a new save needs: weakly_canonical follows links in
// the existing part and normalises the rest.
fs::path ResolvedPath(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    fs::path resolved = fs::weakly_canonical(absolute, ec);
    // If resolving fails, the path is only tidied as text, with no links followed.
    return ec ? absolute.lexically_normal() : resolved;
}

// Compares whole components, so "/data2" is not inside "/data". "/data/Levels/3.json" gives
// "Levels/3.json" and passes; "/other/x" gives "../other/x" and fails; the folder itself gives "."
// and fails.
bool PathIsInside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = ResolvedPath(path).lexically_relative(ResolvedPath(folder));
    // The empty check must come first, since an empty path has no first component to read.
    return !relative.empty() && *relative.begin() != ".." && *relative.begin() != "." &&
           !relative.is_absolute();
}

// The shown folder is relative to the root, so it is cleared whenever the root is set.
void LevelFileBrowser::SetRoot(const fs::path& root) {
    _root = ResolvedPath(root);
    _folder.clear();
}

fs::path LevelFileBrowser::FolderPath() const {
    // Appending an empty folder would leave a trailing separator on the root.
    return _folder.empty() ? _root : _root / _folder;
}

void LevelFileBrowser::OpenAt(Mode mode, std::string_view folder) {
    _mode = mode;
    LastError.clear();
    _folder.clear();
    std::string path(folder);
    // Walk down component by component, stopping at the first that is not a folder inside the root.
    size_t start = 0;
    while (start < path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts from leading or doubled slashes are skipped. If "Levels/Forest" is asked for
        // and "Forest" is missing, the browser stays at "Levels".
        if (!part.empty() && !EnterFolder(part)) {
            break;
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
}

std::vector<LevelFileBrowser::Entry> LevelFileBrowser::List() const {
    std::vector<Entry> folders, files;
    std::error_code ec;
    // With an error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderPath(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.') {
            continue;
        }
        std::error_code typeError;
        if (entry.is_directory(typeError)) {
            // A linked folder that leads outside the root is left out, matching EnterFolder(),
            // which would refuse it.
            if (Contains(entry.path())) {
                folders.push_back({name, true});
            }
        } else if (entry.path().extension() == Extension && entry.is_regular_file(typeError)) {
            files.push_back({name, false});
        }
    }
    // Numbered levels in their order (2 before 10), other names alphabetically.
    auto order = [](const Entry& a, const Entry& b) {
        const bool da = !a.Name.empty() && std::isdigit(static_cast<unsigned char>(a.Name[0]));
        const bool db = !b.Name.empty() && std::isdigit(static_cast<unsigned char>(b.Name[0]));
        if (da && db) {
            const long na = std::strtol(a.Name.c_str(), nullptr, 10);
            const long nb = std::strtol(b.Name.c_str(), nullptr, 10);
            // Equal numbers fall through to the text comparison, so "02.json" comes before
            // "2.json" and the order stays definite.
            if (na != nb) {
                return na < nb;
            }
        }
        return a.Name < b.Name;
    };
    // Sorted separately and then joined, which keeps folders ahead of files.
    std::sort(folders.begin(), folders.end(), order);
    std::sort(files.begin(), files.end(), order);
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

bool LevelFileBrowser::EnterFolder(std::string_view name) {
    // The first test catches empty names as well as names made of dots alone; the others limit a
    // call to one level down.
    if (name.find_first_not_of('.') == std::string_view::npos || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos) {
        return false;
    }
    const fs::path next = FolderPath() / std::string(name);
    std::error_code ec;
    if (!fs::is_directory(next, ec) || !Contains(next)) {
        return false;
    }
    _folder = _folder.empty() ? std::string(name) : _folder + "/" + std::string(name);
    return true;
}

// "Levels/Forest" becomes "Levels", then an empty string, which stands for the root and stays
// empty.
void LevelFileBrowser::GoUp() {
    const size_t slash = _folder.rfind('/');
    _folder = slash == std::string::npos ? std::string() : _folder.substr(0, slash);
}

bool LevelFileBrowser::Contains(const fs::path& path) const {
    // Until SetRoot() has been called nothing counts as inside, so no folder can be entered.
    return !_root.empty() && PathIsInside(path, _root);
}

// Checks the text of the name first and the resolved location last; error is written only on
// refusal.
std::optional<fs::path> LevelFileBrowser::Resolve(std::string_view name, std::string* error) const {
    auto refuse = [&](const std::string& why) -> std::optional<fs::path> {
        if (error != nullptr) {
            *error = why;
        }
        return std::nullopt;
    };
    if (_root.empty()) {
        return refuse("no resource folder");
    }
    if (name.empty()) {
        return refuse("no name given");
    }
    // The colon test catches drive prefixes such as "C:".
    if (name.front() == '/' || name.front() == '~' || (name.size() > 1 && name[1] == ':')) {
        return refuse("absolute names are not allowed: " + std::string(name));
    }
    for (const char c : name) {
        // The cast keeps bytes above 0x7f, as in UTF-8 names, from comparing as negative and being
        // refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\') {
            return refuse("the name holds a character that is not allowed: " + std::string(name));
        }
    }
    std::string text(name);
    size_t start = 0;
    while (true) {
        const size_t slash = text.find('/', start);
        const std::string part =
            text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Names of dots alone ("..", "...", and "..json" once the extension is taken off) are the
        // folder's own links or look like them: never a world or a level.
        const std::string bare = slash == std::string::npos && part.ends_with(Extension)
                                     ? part.substr(0, part.size() - Extension.size())
                                     : part;
        // Empty parts fail here too, so "Forest//3" and "Forest/" are refused.
        if (bare.find_first_not_of('.') == std::string::npos) {
            return refuse("the name must be plain folder and file names joined by \"/\": " + text);
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    const fs::path fileName = fs::path(text).filename();
    // Any text after a dot in the file name counts as an extension, so "level.2" is refused just
    // as "level.txt" is.
    if (fileName.has_extension() && fileName.extension() != Extension) {
        return refuse("level files end in .json: " + text);
    }
    if (!fileName.has_extension()) {
        text += Extension;
    }
    const fs::path path = FolderPath() / text;
    // Plain names can still pass through a symbolic link, which only this check on the resolved
    // path catches.
    if (!Contains(path)) {
        return refuse("the name leads outside the resource folder: " + text);
    }
    // The result is tidied as text but keeps links as they were named.
    return path.lexically_normal();
}

} // namespace editor
