// Where the remote tuning values come from: one implementation per remote-settings service. Ours is
// a file in the data folder (RemoteSettingsFile); a real service's client is one class beside it.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

class IRemoteSettingsSource {
  public:
    virtual ~IRemoteSettingsSource() = default;
    // New values (a JSON object of key to value) when they changed since the last call; nothing when
    // there is nothing new, or nothing usable (the source logs why). Called about once a second.
    virtual std::optional<nlohmann::json> Fetch() = 0;
};
