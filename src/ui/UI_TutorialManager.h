// Interim tutorial manager: the gameplay controller tells it when a level starts and when one ends or
// is left. The hint overlay comes with the screens; meanwhile the calls are recorded for tests.
#pragma once

#include <string>
#include <vector>

#include "framework/zoSingleton.h"
#include "game/ScreenInterfaces.h"

class UI_TutorialManager : public zoSingleton<UI_TutorialManager>, public ITutorialListener {
  public:
    struct StartedLevel {
        std::string WorldID;
        int LevelIndex = 0;
        bool operator==(const StartedLevel&) const = default;
    };

    void StartingLevel(const std::string& worldID, int levelIndex) override {
        StartedLevels.push_back({worldID, levelIndex});
    }
    void OnEndingOrLeavingLevel() override { ++NumEndingOrLeavingCalls; }

    std::vector<StartedLevel> StartedLevels;
    int NumEndingOrLeavingCalls = 0;
};
