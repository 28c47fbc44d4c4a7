// Remote settings from a file in the data folder.
#include "services/RemoteSettingsService.h"

#include <limits>

#include "engine/base/AtomicFile.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

std::filesystem::path RemoteSettingsService::FilePath() {
    return engine::DataFolder::Path() / FileName;
}

void RemoteSettingsService::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    if (now - _lastPoll >= PollInterval) {
        _lastPoll = now;
        CheckForChanges();
    }
}

bool RemoteSettingsService::CheckForChanges() {
    const std::filesystem::path path = FilePath();
    std::error_code ec;
    const bool exists = std::filesystem::is_regular_file(path, ec);
    const auto time = exists ? std::filesystem::last_write_time(path, ec) : std::filesystem::file_time_type{};
    const uintmax_t size = exists ? std::filesystem::file_size(path, ec) : 0;
    if (exists == _seenExists && time == _seenTime && size == _seenSize) {
        return false;
    }
    _seenExists = exists;
    _seenTime = time;
    _seenSize = size;
    // A file taken away leaves the values as they were.
    if (!exists) {
        return false;
    }
    std::string why;
    const std::optional<std::string> text = engine::AtomicFile::Read(path, MaxFileBytes, &why);
    if (!text) {
        engine::Log::Error("Ignored the remote settings " + path.string() + ", keeping the current values (" +
                           why + ")");
        return false;
    }
    if (*text == _appliedText) {
        return false;
    }
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("Ignored the malformed remote settings " + path.string() +
                           ", keeping the current values (" + e.what() + ")");
        return false;
    }
    if (!parsed.is_object()) {
        engine::Log::Error("Ignored the malformed remote settings " + path.string() +
                           ", keeping the current values (not a JSON object)");
        return false;
    }
    _values = std::move(parsed);
    _appliedText = *text;
    _hasValues = true;
    // A listener may unsubscribe while it runs.
    const auto listeners = _listeners;
    for (const auto& [token, listener] : listeners) {
        listener();
    }
    return true;
}

bool RemoteSettingsService::GetBool(const std::string& key, bool defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return defaultValue;
    }
    if (!it->is_boolean()) {
        engine::Log::Warning("Remote setting " + key + " is not true or false; keeping " +
                             (defaultValue ? "true" : "false"));
        return defaultValue;
    }
    return it->get<bool>();
}

int RemoteSettingsService::GetInt(const std::string& key, int defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return defaultValue;
    }
    if (it->is_number_integer()) {
        const int64_t value = it->get<int64_t>();
        const bool unsignedTooBig =
            it->is_number_unsigned() && it->get<uint64_t>() > std::numeric_limits<int>::max();
        if (!unsignedTooBig && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    }
    engine::Log::Warning("Remote setting " + key + " is not a whole number; keeping " +
                         std::to_string(defaultValue));
    return defaultValue;
}

int RemoteSettingsService::Subscribe(std::function<void()> listener) {
    const int token = _nextToken++;
    _listeners.emplace_back(token, listener);
    if (_hasValues && listener) {
        listener();
    }
    return token;
}

void RemoteSettingsService::Unsubscribe(int token) {
    std::erase_if(_listeners, [token](const auto& entry) { return entry.first == token; });
}
