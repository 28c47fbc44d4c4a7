// Conversion between the level in memory and its stored record, and the record's JSON form.
#include "puzzle/rules/CompactGameGridData.h"

#include "puzzle/rules/LevelJsonReader.h"

#include <optional>
#include <string>

// Copies a level field by field into its short-keyed record and back, and gives that record its
// JSON form. The cells convert themselves, in list order, so a cell keeps its index both ways.
// Writing goes through templates shared by both nlohmann object types, while reading hands the
// whole parse to ReadLevelRecord and turns its refusal into an exception.
CompactGameGridData::CompactGameGridData(const GameGridData& data)
    : HH(data.HasHiddenTiles ? 1 : 0), T(data.TimeLimit), W(data.Width), H(data.Height),
      N(data.NumPathsNeeded) {
    C.reserve(data.Cells.size());
    for (const GameGridDataCell& cell : data.Cells) {
        C.emplace_back(cell);
    }
}

GameGridData CompactGameGridData::ConvertToGameGridData() const {
    GameGridData data;
    // Only 1 means true: a stored 2 would read as no hidden tiles.
    data.HasHiddenTiles = HH == 1;
    data.TimeLimit = T;
    data.Width = W;
    data.Height = H;
    data.NumPathsNeeded = N;
    data.Cells.reserve(C.size());
    for (const CompactGameGridDataCell& cell : C) {
        data.Cells.push_back(cell.ConvertToGameGridDataCell());
    }
    return data;
}

namespace {

template <class Json> void CellToJson(Json& j, const CompactGameGridDataCell& cell) {
    j = Json::object();
    j["T"] = cell.T;
    j["N"] = cell.N;
    j["S"] = cell.S;
    j["P"] = cell.P;
    j["D"] = cell.D;
}

template <class Json> void DataToJson(Json& j, const CompactGameGridData& data) {
    // Starting from an object drops whatever j held before. The assignment order below is the key
    // order in ordered_json; plain json sorts its keys.
    j = Json::object();
    j["HH"] = data.HH;
    j["T"] = data.T;
    j["W"] = data.W;
    j["H"] = data.H;
    j["N"] = data.N;
    Json cells = Json::array();
    for (const CompactGameGridDataCell& cell : data.C) {
        Json c;
        CellToJson(c, cell);
        cells.push_back(std::move(c));
    }
    j["C"] = std::move(cells);
}

template <class Json> void DataFromJson(const Json& j, CompactGameGridData& data) {
    std::string reason;
    std::optional<CompactGameGridData> read = ReadLevelRecord(j, reason);
    if (!read) {
        throw LevelFormatError(reason);
    }
    // Reached only after a successful read, so a throw leaves the caller's record as it was.
    data = std::move(*read);
}

} // namespace

// Overloads for both JSON types, found by nlohmann through argument-dependent lookup; they must
// stay in the record's namespace.
void to_json(nlohmann::json& j, const CompactGameGridDataCell& cell) {
    CellToJson(j, cell);
}
void to_json(nlohmann::ordered_json& j, const CompactGameGridDataCell& cell) {
    CellToJson(j, cell);
}
void to_json(nlohmann::json& j, const CompactGameGridData& data) {
    DataToJson(j, data);
}
void to_json(nlohmann::ordered_json& j, const CompactGameGridData& data) {
    DataToJson(j, data);
}
void from_json(const nlohmann::json& j, CompactGameGridData& data) {
    DataFromJson(j, data);
}
void from_json(const nlohmann::ordered_json& j, CompactGameGridData& data) {
    DataFromJson(j, data);
}
