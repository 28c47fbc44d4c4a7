// The game's own play events (language choices, world and puzzle completions), handed to the analytics
// back end: by default our local file of them (AnalyticsEventFile), nothing sent anywhere.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/zoSingleton.h"
#include "game/ServiceInterfaces.h"
#include "services/AnalyticsEventFile.h"
#include "services/IAnalyticsBackend.h"

class zoAnalytics : public zoSingleton<zoAnalytics>, public IAnalyticsListener {
  public:
    static constexpr const char* EventFileName = AnalyticsEventFile::FileName;

    using ParameterValue = IAnalyticsBackend::ParameterValue;
    using Parameters = IAnalyticsBackend::Parameters;

    zoAnalytics();
    ~zoAnalytics() override;
    // Another service's back end; nullptr brings back the local file.
    void SetBackend(std::unique_ptr<IAnalyticsBackend> backend);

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

  private:
    std::unique_ptr<IAnalyticsBackend> _backend;
};
