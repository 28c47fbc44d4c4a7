// Level file text: JSON parse and write with validation, and atomic file output.
#include "puzzle/rules/LevelFile.h"

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "puzzle/rules/CompactGameGridData.h"
#include "puzzle/rules/LevelJsonReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace {

// Far above any real level (a 64 x 64 level is about 150 KB); keeps a stray huge file out of memory.
constexpr std::uintmax_t MaxLevelFileBytes = 4u << 20;

// Hands the reason back instead of logging it, so that each caller can log a single line with its
// own prefix.
std::optional<GameGridData> ParseQuietly(std::string_view text, std::string& reason) {
    if (std::optional<CompactGameGridData> record = ReadLevelRecord(text, reason)) {
        return record->ConvertToGameGridData();
    }
    return std::nullopt;
}

} // namespace

std::optional<GameGridData> ParseLevelJson(std::string_view text, std::string* error) {
    std::string reason;
    auto level = ParseQuietly(text, reason);
    if (!level) {
        engine::Log::Error("Invalid level text: " + reason);
        if (error) {
            *error = reason;
        }
    }
    return level;
}

std::string LevelToJson(const GameGridData& data) {
    // ordered_json keeps the keys in the order they were inserted, where plain json would sort
    // them.
    nlohmann::ordered_json j = CompactGameGridData(data);
    return j.dump();
}

std::optional<GameGridData> LoadLevelFile(const std::string& path, std::string* error) {
    std::string reason;
    std::optional<GameGridData> level;
    std::error_code ec;
    // The error_code form turns a missing file into a reason instead of an exception. The size is
    // checked before the read, so that an oversized file is not loaded at all.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        reason = "cannot read the file (" + ec.message() + ")";
    } else if (size > MaxLevelFileBytes) {
        reason = "file too large (" + std::to_string(size) + " bytes)";
    } else if (const std::optional<std::string> text = engine::AtomicFile::Read(path)) {
        level = ParseQuietly(*text, reason);
    } else {
        // The size could be read but the content could not, for example when the file went away in
        // between.
        reason = "cannot read the file";
    }
    if (!level) {
        engine::Log::Error("Invalid level file " + path + ": " + reason);
        if (error) {
            *error = reason;
        }
    }
    return level;
}

bool SaveLevelFile(const GameGridData& data, const std::string& path) {
    std::string reason;
    // The write is atomic, so a failure is reported here without a half-written level taking the
    // place of the old one.
    if (!engine::AtomicFile::Write(path, LevelToJson(data), &reason)) {
        engine::Log::Error("Failed to write level file " + path + ": " + reason);
        return false;
    }
    return true;
}

std::optional<GameGridData> LoadLevelResource(const std::string& resourcePath) {
    const std::optional<std::string> text = engine::Resources::ReadText(resourcePath);
    if (!text) {
        // Absence is not logged, so callers can probe for levels; text that exists but is
        // malformed is logged by the parser.
        return std::nullopt;
    }
    return ParseLevelJson(*text);
}
