// The popup about the locked daily or random puzzles: how many different puzzles must be solved to
// unlock them and how many the player has solved. It is closed with the back action.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UI_PopupAnimator.h"

class UI_UnlockDailyOrRandomPopup : public UI_PopupAnimator {
  public:
    static UI_UnlockDailyOrRandomPopup* Create(engine::GameObject* parent);

    engine::Handle<engine::RectTransform> UnlockForStarsTransform;
    engine::Handle<engine::Text> UnlockAmountNeededText;
    engine::Handle<engine::Text> PuzzlesSolvedCountText;
    int puzzlesNeededToUnlock = 0;

    void Init();
    void Update() override;

  protected:
    void OnShowCalled() override;

  private:
    engine::RectTransform* _card = nullptr;
    int _laidOutPortrait = -1;
};
