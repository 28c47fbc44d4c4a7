// The remote tuning values (a JSON object of key to value) as the game reads them, fetched at start and
// about once a second from the source: by default our own file in the data folder (RemoteSettingsFile).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/zoSingleton.h"
#include "services/IRemoteSettingsSource.h"
#include "services/RemoteSettingsFile.h"

class RemoteSettingsService : public zoSingleton<RemoteSettingsService> {
  public:
    static constexpr const char* FileName = RemoteSettingsFile::FileName;
    // How often the file is looked at, in real seconds.
    static constexpr float PollInterval = 1.0f;
    static constexpr std::uintmax_t MaxFileBytes = RemoteSettingsFile::MaxFileBytes;

    RemoteSettingsService();
    ~RemoteSettingsService() override;
    // Another service's source; nullptr brings back the local file.
    void SetSource(std::unique_ptr<IRemoteSettingsSource> source);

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

    // Asks the source for new values; true when new values were applied.
    bool CheckForChanges();

    static std::filesystem::path FilePath();

  private:
    nlohmann::json _values = nlohmann::json::object();
    bool _hasValues = false;
    std::unique_ptr<IRemoteSettingsSource> _source;
    float _lastPoll = 0;
    int _nextToken = 1;
    std::vector<std::pair<int, std::function<void()>>> _listeners;
};
