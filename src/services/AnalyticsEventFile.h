// The local analytics back end: each event appended as one JSON line {"name", "parameters", "time"
// (UTC)} to analytics.jsonl in the player's data folder, so a player or tester can read exactly what
// the game reports; nothing is sent anywhere.
#pragma once

#include <filesystem>

#include "services/IAnalyticsBackend.h"

class AnalyticsEventFile : public IAnalyticsBackend {
  public:
    static constexpr const char* FileName = "analytics.jsonl";
    static std::filesystem::path FilePath();

    void Send(std::string_view name, const Parameters& parameters) override;
};
