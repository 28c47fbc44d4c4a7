// Where the game's play events go: one implementation per analytics service. Ours writes them to a
// file in the data folder (AnalyticsEventFile); a real service's client is one class beside it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class IAnalyticsBackend {
  public:
    // Texts are sent as texts, numbers as 32-bit integers.
    using ParameterValue = std::variant<std::string, int>;
    using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

    virtual ~IAnalyticsBackend() = default;
    virtual void Send(std::string_view name, const Parameters& parameters) = 0;
};
