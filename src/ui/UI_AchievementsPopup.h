// The local game service's achievements screen: one row per achievement with its name, what it
// asks for, a progress bar and a tick once unlocked.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "services/GameServiceEntries.h"
#include "ui/UI_PopupAnimator.h"

class UI_AchievementsPopup : public UI_PopupAnimator {
  public:
    // The rows shown at the next showing.
    void SetAchievements(std::vector<GameServiceAchievement> achievements) {
        _achievements = std::move(achievements);
    }
    const std::vector<GameServiceAchievement>& Achievements() const { return _achievements; }

    // The text identifiers of an achievement's name and of what it asks for, with the count that
    // goes into the latter ("[%X]"; 0 when it takes none).
    struct Texts {
        std::string nameID;
        std::string goalID;
        int goalCount = 0;
    };
    static Texts TextsFor(const GameServiceAchievement& achievement);

    static UI_AchievementsPopup* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;

  private:
    engine::Handle<engine::GameObject> _list;
    std::vector<GameServiceAchievement> _achievements;
};
