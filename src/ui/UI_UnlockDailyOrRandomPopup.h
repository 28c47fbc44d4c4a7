// The popup about the locked daily or random puzzles: how many different puzzles must be solved to
// unlock them and how many the player has solved. It is closed with the back action.
#pragma once

#include "ui/UI_PopupAnimator.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class UI_UnlockDailyOrRandomPopup : public UI_PopupAnimator {
  public:
    static UI_UnlockDailyOrRandomPopup* Create(engine::GameObject* parent);

    engine::RectTransform* UnlockForStarsTransform = nullptr;
    engine::Text* UnlockAmountNeededText = nullptr;
    engine::Text* PuzzlesSolvedCountText = nullptr;
    int puzzlesNeededToUnlock = 0;

    void Init();
    void Update() override;

  protected:
    void OnShowCalled() override;

  private:
    engine::RectTransform* _card = nullptr;
    int _laidOutPortrait = -1;
};
