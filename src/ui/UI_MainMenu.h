// The first screen: play (the worlds), the daily puzzles and the random puzzle; the last two stay
// locked until the player has solved enough different puzzles.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UI_MenuAnimator.h"

class UI_MainMenu : public UI_MenuAnimator {
  public:
    static constexpr float UnlockedAlpha = 0.8f;
    static constexpr float LockedAlpha = 0.3f;

    engine::Handle<engine::Text> DailyText;
    engine::Handle<engine::Image> DailyButton;
    engine::Handle<engine::GameObject> DailyLockedImage;
    engine::Handle<engine::GameObject> DailyUnlockedLockedImage;
    engine::Handle<engine::Text> RandomText;
    engine::Handle<engine::Image> RandomButton;
    engine::Handle<engine::GameObject> RandomLockedImage;
    engine::Handle<engine::GameObject> RandomUnlockedLockedImage;
    // Scene settings.
    int UniquePuzzlesNeededToUnlockDaily = 100;
    int UniquePuzzlesNeededToUnlockRandom = 1000;

    zoMenuType GetOnBackMenuType() override { return zoMenuType::MAIN_MENU; }
    bool AreDailyPuzzlesUnlocked() const;
    bool AreRandomPuzzlesUnlocked() const;
    void OnPlay();
    void OnDailyPuzzles();
    void OnRandomPuzzles();
    void Init();

    void Awake() override;
    void Refresh() override;

    // The menu, visible, with its buttons wired; built under an inactive parent.
    static UI_MainMenu* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;

  private:
    void ApplyLayout();
    engine::Handle<engine::RectTransform> _logo;
    engine::Handle<engine::RectTransform> _buttons;
};
