// A streaming reader of level JSON text straight into the stored record, without building a JSON
// document: level files are read at every puzzle start and by the tools in bulk. It refuses the same
// texts, with the same reasons, as the record's from_json.
#pragma once

#include "puzzle/CompactGameGridData.h"

#include <optional>
#include <string>
#include <string_view>

// The record, or nothing with the reason in `reason`.
std::optional<CompactGameGridData> ReadLevelRecord(std::string_view text, std::string& reason);
