// Remote settings from a file in the data folder.
#include "services/RemoteSettingsService.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

// Keeps the latest settings object and tells subscribers when it is replaced. Awake and the timed
// Update both go through CheckForChanges, which asks the source, swaps in the new object and then
// runs the listeners. The getters read that object and fall back to the caller's default, so they
// work before anything was fetched.
std::filesystem::path RemoteSettingsService::FilePath() {
    return RemoteSettingsFile::FilePath();
}

void RemoteSettingsService::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    if (now - _lastPoll >= PollInterval) {
        _lastPoll = now;
        CheckForChanges();
    }
}

RemoteSettingsService::RemoteSettingsService() : _source(std::make_unique<RemoteSettingsFile>()) {}

RemoteSettingsService::~RemoteSettingsService() = default;

void RemoteSettingsService::SetSource(std::unique_ptr<IRemoteSettingsSource> source) {
    // The source is never left null, so CheckForChanges can use it unchecked. Values already read
    // stay until the new source delivers some.
    _source = source ? std::move(source) : std::make_unique<RemoteSettingsFile>();
}

bool RemoteSettingsService::CheckForChanges() {
    std::optional<nlohmann::json> values = _source->Fetch();
    if (!values) {
        return false;
    }
    // The whole object is replaced, not merged: a key absent from the new one goes back to its
    // default. Both fields are set before the listeners run, so these read the new values.
    _values = std::move(*values);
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
    // Nothing is converted: 1 or "true" in quotes also gives the default.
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
    // A number written with a fraction part, even 5.0, is not an integer to the JSON library and
    // falls through to the warning.
    if (it->is_number_integer()) {
        const int64_t value = it->get<int64_t>();
        // The unsigned test is needed because very large values wrap in int64_t:
        // 18446744073709551615 becomes -1, which would pass the range check below.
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
    // A late subscriber catches up at once; this call happens before it has received its token.
    if (_hasValues && listener) {
        listener();
    }
    return token;
}

void RemoteSettingsService::Unsubscribe(int token) {
    std::erase_if(_listeners, [token](const auto& entry) { return entry.first == token; });
}
