// The cloud record of the player's totals: what the platform's saved game "corvelCloudSave" holds.
// Only the record lives here; opening, comparing and writing the saved game come with the services.
#pragma once

#include <nlohmann/json.hpp>

#include "framework/JsonNumbers.h"

class zoCloudSave {
  public:
    int HighScore = 0;
    int NumStars = 0;
    int NumHints = 0;
};

// Members named as the fields; a member missing from the text leaves its field at 0 and unknown
// members are ignored.
inline void to_json(nlohmann::json& j, const zoCloudSave& save) {
    j = nlohmann::json{
        {"HighScore", save.HighScore}, {"NumStars", save.NumStars}, {"NumHints", save.NumHints}};
}

inline void from_json(const nlohmann::json& j, zoCloudSave& save) {
    const auto read = [&j](const char* key) {
        const auto it = j.find(key);
        return it != j.end() && it->is_number_integer() ? zo::json::NumberAs<int>(*it).value_or(0) : 0;
    };
    save.HighScore = read("HighScore");
    save.NumStars = read("NumStars");
    save.NumHints = read("NumHints");
}
