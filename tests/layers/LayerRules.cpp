// The layer list's reader and the include scan.
#include "LayerRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace layers {

namespace {

// Turns the text of the layer list into a table and judges includes against it. ParseLayerTable
// gives each folder a rank by its place in the list and each library the set of libraries it
// reaches. Violation looks up both ends of an include in that table and returns the first reason
// against it. CheckTree feeds it the include lines found under a root. The table is only read
// after parsing, so list errors have to be looked at by the caller.
bool InFolder(std::string_view path, std::string_view folder) {
    // The slash must follow at once: "engine/ui" holds "engine/ui/Text.h" but not
    // "engine/uikit/A.h". The size test comes first and keeps the index in range.
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
           path[folder.size()] == '/';
}

// Empty parts are dropped, so repeated spaces make no words and a blank line gives an empty list.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

} // namespace

std::optional<Layer> LayerTable::LayerOf(std::string_view pathInSrc) const {
    std::optional<Layer> best;
    for (const Layer& layer : Layers) {
        // "engine/ui/kit/Kit.h" matches both "engine/ui" and "engine/ui/kit"; the longer one wins,
        // wherever it stands in the list.
        if (InFolder(pathInSrc, layer.Folder) && (!best || layer.Folder.size() > best->Folder.size())) {
            best = layer;
        }
    }
    return best;
}

LayerTable ParseLayerTable(std::string_view text, std::vector<std::string>& errors) {
    LayerTable table;
    int rank = 0;
    int lineNumber = 0;
    std::stringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        ++lineNumber;
        const std::vector<std::string> words = Split(line, ' ');
        if (words.empty()) {
            continue;
        }
        const std::string where = "layer list line " + std::to_string(lineNumber) + ": ";
        const std::string& library = words[0];
        // This creates the library's entry before its links are read, so a link to itself would be
        // found in the map; the loop tests for that by name.
        std::set<std::string>& reaches = table.Reaches[library];
        reaches.insert(library);
        bool inLinks = false;
        bool anyFolder = false;
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (words[i] == ":") {
                inLinks = true;
            } else if (inLinks && words[i] == "SDL") {
                table.SdlLibraries.insert(library);
            } else if (inLinks) {
                const auto below = table.Reaches.find(words[i]);
                if (below == table.Reaches.end() || words[i] == library) {
                    errors.push_back(where + library + " links " + words[i] +
                                     ", which is not listed before it");
                    continue;
                }
                // Sets of earlier libraries are already complete, so copying one level brings in
                // all indirect links.
                reaches.insert(below->second.begin(), below->second.end());
            } else {
                for (const std::string& folder : Split(words[i], '|')) {
                    table.Layers.push_back({folder, rank, library});
                }
                // Rank grows once per word and runs on across libraries: after one folder of rank
                // 0, "b|c d" gives b and c rank 1 and d rank 2.
                ++rank;
                anyFolder = true;
            }
        }
        if (!anyFolder) {
            errors.push_back(where + library + " has no folder");
        }
    }
    return table;
}

bool IsSdlHeader(std::string_view included) {
    if (included.substr(0, 5) == "SDL2/") {
        return true;
    }
    // Accepts "SDL.h" and "SDL_log.h" but not "SDLfoo.h".
    return included.substr(0, 3) == "SDL" &&
           (included.size() > 3 && (included[3] == '.' || included[3] == '_'));
}

std::optional<std::string> Violation(const LayerTable& table, std::string_view fromFile,
                                     std::string_view included) {
    const std::optional<Layer> from = table.LayerOf(fromFile);
    if (!from) {
        return std::string(fromFile) + " is in no layer: add its folder to the layer list";
    }
    // Has to precede the layer lookup, which lets through any header that lies in no listed
    // folder.
    if (IsSdlHeader(included)) {
        if (!table.SdlLibraries.contains(from->Library)) {
            return from->Folder + " includes the SDL header " + std::string(included) + ": its library " +
                   from->Library + " does not link SDL";
        }
        return std::nullopt;
    }
    const std::optional<Layer> to = table.LayerOf(included);
    if (!to) {
        return std::nullopt;
    }
    // Checked apart from links because a library reaches itself: a higher folder of the same
    // library is refused here.
    if (to->Rank > from->Rank) {
        return from->Folder + " includes " + std::string(included) + " from " + to->Folder +
               ", a higher layer";
    }
    const auto reaches = table.Reaches.find(from->Library);
    if (reaches == table.Reaches.end() || !reaches->second.contains(to->Library)) {
        return from->Folder + " includes " + std::string(included) + " from " + to->Folder + " (" +
               to->Library + "), which its library " + from->Library + " does not link";
    }
    return std::nullopt;
}

std::vector<std::string> CheckTree(const LayerTable& table, const std::filesystem::path& root) {
    // The hash must be the first thing on the line after blanks, so an include behind "//" is not
    // counted.
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".hpp")) {
            continue;
        }
        // Forward slashes on every platform, as InFolder expects.
        const std::string relative = entry.path().lexically_relative(root).generic_string();
        std::ifstream in(entry.path());
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            std::smatch match;
            if (!std::regex_search(text, match, include)) {
                continue;
            }
            // A source in no layer is reported once for each include line it has.
            if (std::optional<std::string> why = Violation(table, relative, match[1].str())) {
                found.push_back("src/" + relative + ":" + std::to_string(line) + ": " + *why);
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace layers
