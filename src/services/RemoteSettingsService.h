// Our own remote-settings service: the tuning values in "remote_settings.json" in the data folder (a
// JSON object of key to value), read at start and again whenever the file changes. A file that does
// not parse keeps the current values and is reported once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/zoSingleton.h"

class RemoteSettingsService : public zoSingleton<RemoteSettingsService> {
  public:
    static constexpr const char* FileName = "remote_settings.json";
    // How often the file is looked at, in real seconds.
    static constexpr float PollInterval = 1.0f;
    // Far above any real tuning file: a larger one is refused before it is read.
    static constexpr std::uintmax_t MaxFileBytes = 1u << 20;

    void Awake() override { CheckForChanges(); }
    void Update() override;

    // The value for `key` when it is there with the right kind of value, else `defaultValue` (a value
    // of another kind is logged as a warning).
    bool GetBool(const std::string& key, bool defaultValue) const;
    int GetInt(const std::string& key, int defaultValue) const;

    // Runs `listener` after every update, and at once when values were read already. Returns a
    // token for Unsubscribe.
    int Subscribe(std::function<void()> listener);
    void Unsubscribe(int token);

    // Reads the file again if it changed since the last look; true when new values were applied.
    bool CheckForChanges();

    static std::filesystem::path FilePath();

  private:
    nlohmann::json _values = nlohmann::json::object();
    bool _hasValues = false;
    // What the file looked like at the last look: its time and size, and the text last applied.
    std::filesystem::file_time_type _seenTime{};
    uintmax_t _seenSize = 0;
    bool _seenExists = false;
    std::string _appliedText;
    float _lastPoll = 0;
    int _nextToken = 1;
    std::vector<std::pair<int, std::function<void()>>> _listeners;
};
