// Level file text: reading and writing the JSON form of the stored level record. Every reader of
// level files (board creator, tools, editor) goes through here so that bad files are refused alike.
#pragma once

#include "puzzle/rules/GameGridData.h"

#include <optional>
#include <string>
#include <string_view>

// Parses level JSON text. A text that is not a level (not JSON, a missing key, a wrong type, a size
// outside 0..MaxGridSide) logs one error line and yields nothing; error, when given, receives the
// reason without the log prefix.
std::optional<GameGridData> ParseLevelJson(std::string_view text, std::string* error = nullptr);

// The level as one JSON object with keys in record order (HH, T, W, H, N, C; cells T, N, S, P, D).
std::string LevelToJson(const GameGridData& data);

// Reads and parses a level file; an unreadable or oversized file is refused like a malformed text.
std::optional<GameGridData> LoadLevelFile(const std::string& path, std::string* error = nullptr);

// Writes the level atomically (temporary file, flush, rename); logs and returns false on failure.
bool SaveLevelFile(const GameGridData& data, const std::string& path);

// A shipped level by resource path without extension ("Data/Levels/normal_5_2/1"): nothing, silently,
// when no such resource exists; nothing after the parser's log line when it is not a level.
std::optional<GameGridData> LoadLevelResource(const std::string& resourcePath);
