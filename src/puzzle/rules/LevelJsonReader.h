// The one reader of level records: a streaming reader of level JSON text straight into the stored
// record, without building a JSON document (level files are read at every puzzle start and by the
// tools in bulk), and the same rules applied to an already parsed document (the record's from_json).
#pragma once

#include "puzzle/rules/CompactGameGridData.h"

#include <optional>
#include <string>
#include <string_view>

// The record, or nothing with the reason in `reason`. Never throws.
std::optional<CompactGameGridData> ReadLevelRecord(std::string_view text, std::string& reason);
std::optional<CompactGameGridData> ReadLevelRecord(const nlohmann::json& j, std::string& reason);
std::optional<CompactGameGridData> ReadLevelRecord(const nlohmann::ordered_json& j, std::string& reason);
