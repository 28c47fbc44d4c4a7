// JSON form of the in-level save.
#include "puzzle/commands/GameGridSave.h"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// A missing list reads as empty, as JSON mappers do, so saves with fewer or more lists still load.
template <class Json> std::vector<int> ReadIndexes(const Json& j, const char* key) {
    const auto found = j.find(key);
    if (found == j.end()) {
        return {};
    }
    const Json& list = *found;
    if (!list.is_array()) {
        throw std::invalid_argument(std::string(key) + " is not an array");
    }
    std::vector<int> indexes;
    indexes.reserve(list.size());
    for (const Json& v : list) {
        // Refuses fractions and also floats such as 3.0, which the library does not count as
        // integers.
        if (!v.is_number_integer()) {
            throw std::invalid_argument(std::string(key) + " holds a value that is not an integer");
        }
        // Values beyond int are kept as -1 so that loading reports them as bad indices.
        int index = -1;
        // The library also reports unsigned values as integers. They are read as 64-bit unsigned
        // first, because a value above the signed range would wrap if read as signed.
        if (v.is_number_unsigned()) {
            const auto u = v.template get<std::uint64_t>();
            // 2147483647 is kept, 2147483648 becomes -1.
            index = u <= static_cast<std::uint64_t>(INT_MAX) ? static_cast<int>(u) : -1;
        } else {
            const auto n = v.template get<std::int64_t>();
            index = n >= INT_MIN && n <= INT_MAX ? static_cast<int>(n) : -1;
        }
        indexes.push_back(index);
    }
    return indexes;
}

// A template, so that both JSON types get the same members; the ordered type also keeps them in
// this sequence.
template <class Json> void Write(Json& j, const GameGridSave& save) {
    j = Json::object();
    j["FilledSideIndexes"] = save.FilledSideIndexes;
    j["HintedSideIndexes"] = save.HintedSideIndexes;
    j["CrossedSideIndexes"] = save.CrossedSideIndexes;
}

// Throws std::invalid_argument on a wrong shape.
template <class Json> void Read(const Json& j, GameGridSave& save) {
    if (!j.is_object()) {
        throw std::invalid_argument("an in-level save must be a JSON object");
    }
    // Filled as a local and moved out at the end, so an exception from any list leaves the
    // caller's save as it was.
    GameGridSave read;
    read.FilledSideIndexes = ReadIndexes(j, "FilledSideIndexes");
    read.HintedSideIndexes = ReadIndexes(j, "HintedSideIndexes");
    if (j.contains("CrossedSideIndexes")) {
        read.CrossedSideIndexes = ReadIndexes(j, "CrossedSideIndexes");
    }
    save = std::move(read);
}

} // namespace

void to_json(nlohmann::json& j, const GameGridSave& save) {
    Write(j, save);
}
void to_json(nlohmann::ordered_json& j, const GameGridSave& save) {
    Write(j, save);
}
void from_json(const nlohmann::json& j, GameGridSave& save) {
    Read(j, save);
}
void from_json(const nlohmann::ordered_json& j, GameGridSave& save) {
    Read(j, save);
}
