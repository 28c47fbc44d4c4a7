// Our own remote settings: the tuning values in "remote_settings.json" in the data folder, read again
// whenever the file changes. A file that does not parse, or is far too large, keeps the current
// values and is reported once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "services/IRemoteSettingsSource.h"

class RemoteSettingsFile : public IRemoteSettingsSource {
  public:
    static constexpr const char* FileName = "remote_settings.json";
    // Far above any real tuning file: a larger one is refused before it is read.
    static constexpr std::uintmax_t MaxFileBytes = 1u << 20;
    static std::filesystem::path FilePath();

    std::optional<nlohmann::json> Fetch() override;

  private:
    // What the file looked like at the last look: its time and size, and the text last applied.
    std::filesystem::file_time_type _seenTime{};
    uintmax_t _seenSize = 0;
    bool _seenExists = false;
    std::string _appliedText;
};
