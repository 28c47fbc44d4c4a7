// The game's own play events (language choices, world and puzzle completions). Each event is
// appended as one JSON line {"name", "parameters", "time" (UTC)} to analytics.jsonl in the player's
// data folder, so a player or tester can read exactly what the game reports; nothing is sent anywhere.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/zoSingleton.h"
#include "game/ServiceInterfaces.h"

class zoAnalytics : public zoSingleton<zoAnalytics>, public IAnalyticsListener {
  public:
    static constexpr const char* EventFileName = "analytics.jsonl";

    // Texts are sent as texts, numbers as 32-bit integers.
    using ParameterValue = std::variant<std::string, int>;
    using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

    // "language_initial": the chosen language's name and the device's.
    void InitialLanguageSet(std::string_view appLanguage, std::string_view deviceLanguage);
    // "language_changed".
    void LanguageChanged(std::string_view oldLanguage, std::string_view newLanguage);
    // The world-completion events; a world's last level was solved for the first time.
    void AreaCompleted(const std::string& worldID) override;
    // The puzzle events, after a solve has been recorded and saved.
    void PuzzleCompleted(const std::string& worldID, int puzzleIndex, bool starWasAwarded) override;

    // The event services: by name alone, and with parameters.
    void SendEvent(std::string_view name);
    void SendEvent(std::string_view name, const Parameters& parameters);

    static std::filesystem::path EventFilePath();
};
