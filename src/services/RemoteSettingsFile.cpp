// Remote settings from a file in the data folder.
#include "services/RemoteSettingsFile.h"

#include "engine/base/AtomicFile.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"

// Turns the settings file into a JSON object, but only when its content is new. Fetch filters in
// stages: unchanged file state, missing file, unreadable file, text already applied, then text
// that is not a JSON object. Each of these yields nullopt, which tells the caller to keep its
// values.
std::filesystem::path RemoteSettingsFile::FilePath() {
    return engine::DataFolder::Path() / FileName;
}

std::optional<nlohmann::json> RemoteSettingsFile::Fetch() {
    const std::filesystem::path path = FilePath();
    std::error_code ec;
    const bool exists = std::filesystem::is_regular_file(path, ec);
    const auto time = exists ? std::filesystem::last_write_time(path, ec) : std::filesystem::file_time_type{};
    const uintmax_t size = exists ? std::filesystem::file_size(path, ec) : 0;
    // Cheap test for the regular polls: an unchanged file is not opened. With no file at the first
    // look, the fields' defaults already match.
    if (exists == _seenExists && time == _seenTime && size == _seenSize) {
        return std::nullopt;
    }
    // Noted before reading and parsing, so a bad file is logged once and not again at every poll.
    _seenExists = exists;
    _seenTime = time;
    _seenSize = size;
    // A file taken away leaves the values as they were.
    if (!exists) {
        return std::nullopt;
    }
    std::string why;
    const std::optional<std::string> text = engine::AtomicFile::Read(path, MaxFileBytes, &why);
    if (!text) {
        engine::Log::Error("Ignored the remote settings " + path.string() + ", keeping the current values (" +
                           why + ")");
        return std::nullopt;
    }
    if (*text == _appliedText) {
        return std::nullopt;
    }
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("Ignored the malformed remote settings " + path.string() +
                           ", keeping the current values (" + e.what() + ")");
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        engine::Log::Error("Ignored the malformed remote settings " + path.string() +
                           ", keeping the current values (not a JSON object)");
        return std::nullopt;
    }
    // Set only after a successful parse: undoing a broken edit restores the applied text and
    // triggers no update.
    _appliedText = *text;
    return parsed;
}
