// Conversion between the level in memory and its stored record, and the record's JSON form.
#include "puzzle/CompactGameGridData.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

// The constructor and ConvertToGameGridData copy a level field by field into the record and back,
// so a new field has to be added to both and to the JSON functions. The JSON code is written once
// as templates, and the overloads at the end bind it to the sorted and the ordered JSON type.
// Reading goes from DataFromJson through the Read helpers to Member, and whatever they refuse is
// thrown as a LevelFormatError naming the key or the cell.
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
    // Only 1 counts as true; any other stored number reads as false.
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

template <class Json> const Json& Member(const Json& j, const char* key) {
    // Tested first because find on a non-object just returns end, which would be reported as a
    // missing key. The returned reference points into j and lives only as long as it does.
    if (!j.is_object()) {
        throw LevelFormatError("expected a JSON object");
    }
    auto it = j.find(key);
    if (it == j.end()) {
        throw LevelFormatError(std::string("missing key \"") + key + "\"");
    }
    return *it;
}

// Integers may come as 3 or, from writers that only know doubles, as 3.0; 3.5 is refused.
template <class Json> int ReadInt(const Json& j, const char* key) {
    const Json& v = Member(j, key);
    // A double holds both int limits exactly, so the same bounds serve the integer and the
    // floating-point branches.
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // The library's is_number_integer is also true for unsigned values, so these are excluded
    // here: read as int64, 2^64 - 1 would turn into -1. Parsed text stores 3 as unsigned and -3 as
    // signed.
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const auto n = v.template get<std::int64_t>();
        if (n >= lo && n <= hi) {
            return static_cast<int>(n);
        }
    } else if (v.is_number_unsigned()) {
        const auto n = v.template get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(hi)) {
            return static_cast<int>(n);
        }
    } else if (v.is_number_float()) {
        const double d = v.template get<double>();
        // The range is checked before the cast, since converting an out-of-range double to int is
        // undefined.
        if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi) {
            return static_cast<int>(d);
        }
    }
    // Reached by wrong types as well as by fractions and numbers outside int.
    throw LevelFormatError(std::string("\"") + key + "\" must be an integer, found " + v.dump());
}

template <class Json> float ReadFloat(const Json& j, const char* key) {
    const Json& v = Member(j, key);
    if (v.is_number()) {
        const double d = v.template get<double>();
        // Checked while still a double: 1e39 is finite there but beyond the largest float, about
        // 3.4e38, and is refused.
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(d);
        }
    }
    throw LevelFormatError(std::string("\"") + key + "\" must be a number, found " + v.dump());
}

template <class Json> int ReadSize(const Json& j, const char* key) {
    const int n = ReadInt(j, key);
    // Both ends are allowed, so a side of 0 passes.
    if (n < 0 || n > MaxGridSide) {
        throw LevelFormatError(std::string("\"") + key + "\" must be from 0 to " +
                               std::to_string(MaxGridSide) + ", found " + std::to_string(n));
    }
    return n;
}

template <class Json> void CellToJson(Json& j, const CompactGameGridDataCell& cell) {
    j = Json::object();
    // The ordered JSON type writes keys in the order they are assigned, so moving these lines
    // changes its output; the plain type sorts them.
    j["T"] = cell.T;
    j["N"] = cell.N;
    j["S"] = cell.S;
    j["P"] = cell.P;
    j["D"] = cell.D;
}

template <class Json> void CellFromJson(const Json& j, CompactGameGridDataCell& cell) {
    cell.T = ReadInt(j, "T");
    cell.N = ReadInt(j, "N");
    cell.S = ReadInt(j, "S");
    cell.P = ReadInt(j, "P");
    cell.D = ReadInt(j, "D");
}

template <class Json> void DataToJson(Json& j, const CompactGameGridData& data) {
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
    // Everything is read into a local record and moved out only at the end, so a throw midway
    // leaves the caller's data as it was.
    CompactGameGridData read;
    read.HH = ReadInt(j, "HH");
    read.T = ReadFloat(j, "T");
    read.W = ReadSize(j, "W");
    read.H = ReadSize(j, "H");
    read.N = ReadInt(j, "N");
    const Json& cells = Member(j, "C");
    if (!cells.is_array()) {
        throw LevelFormatError("\"C\" must be an array of cells");
    }
    constexpr size_t maxCells = static_cast<size_t>(MaxGridSide) * MaxGridSide;
    // Checked before the resize, so an oversized array is refused before any cells are allocated
    // for it.
    if (cells.size() > maxCells) {
        throw LevelFormatError("\"C\" holds " + std::to_string(cells.size()) + " cells, more than " +
                               std::to_string(maxCells));
    }
    read.C.resize(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        try {
            CellFromJson(cells[i], read.C[i]);
        } catch (const LevelFormatError& e) {
            // Puts the zero-based position in front of the reader's message, as in: cell 12:
            // missing key "S". Other exception types pass through unchanged.
            throw LevelFormatError("cell " + std::to_string(i) + ": " + e.what());
        }
    }
    data = std::move(read);
}

} // namespace

void to_json(nlohmann::json& j, const CompactGameGridDataCell& cell) {
    CellToJson(j, cell);
}
void to_json(nlohmann::ordered_json& j, const CompactGameGridDataCell& cell) {
    CellToJson(j, cell);
}
void from_json(const nlohmann::json& j, CompactGameGridDataCell& cell) {
    CellFromJson(j, cell);
}
void from_json(const nlohmann::ordered_json& j, CompactGameGridDataCell& cell) {
    CellFromJson(j, cell);
}
void to_json(nlohmann::json& j, const CompactGameGridData& data) {
    DataToJson(j, data);
}
void to_json(nlohmann::ordered_json& j, const CompactGameGridData& data) {
    DataToJson(j, data);
}
// The library finds these overloads by argument type when a JSON value is converted to the record,
// and a LevelFormatError passes through to whoever asked for the conversion.
void from_json(const nlohmann::json& j, CompactGameGridData& data) {
    DataFromJson(j, data);
}
void from_json(const nlohmann::ordered_json& j, CompactGameGridData& data) {
    DataFromJson(j, data);
}
