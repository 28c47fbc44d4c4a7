// The in-level progress save: indices (board side order) of the drawn, the hinted and the crossed
// sides, stored as JSON under the level name.
#pragma once

#include "framework/zoSaveGame.h"

#include <nlohmann/json.hpp>

#include <vector>

class GameGridSave : public zoSaveGame {
  public:
    std::vector<int> FilledSideIndexes;  // ascending; permanent sides included
    std::vector<int> HintedSideIndexes;  // ascending
    std::vector<int> CrossedSideIndexes; // ascending; absent from saves older than crosses

    bool operator==(const GameGridSave&) const = default;
};

// Members under their field names. Reading takes a missing list as empty (a save without
// CrossedSideIndexes reads as one without crosses) and ignores other keys; it refuses a list that is
// not an array of integers.
void to_json(nlohmann::json& j, const GameGridSave& save);
void to_json(nlohmann::ordered_json& j, const GameGridSave& save);
void from_json(const nlohmann::json& j, GameGridSave& save);
void from_json(const nlohmann::ordered_json& j, GameGridSave& save);
