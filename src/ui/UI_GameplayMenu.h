// The menu shown while a puzzle is played. Its panel holds no controls: showing it starts the
// recorded puzzle, hiding it saves the puzzle, and the board camera follows its slide so that the
// board slides with the screen.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "ui/UI_MenuAnimator.h"
#include "ui/UI_ScreenFrame.h"

class UI_GameplayMenu : public UI_MenuAnimator {
  public:
    engine::Handle<engine::RectTransform> DesktopOuterContainer;

    // The daily puzzles menu after a daily puzzle, the main menu after the random puzzle, else the
    // level selection.
    zoMenuType GetOnBackMenuType() override;
    // Starts the puzzle recorded in zoGameStateManager::NextPuzzle.
    void InitGameLevel();

    static UI_GameplayMenu* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;
    void OnHideCalled() override;
    void TransitionUpdate(float transitionT) override;
    // The rating prompt may ask now; an advert between puzzles would follow here once the advert
    // service is wired (there is none in this build).
    void OnTransitionInEnded() override;
    void OnTransitionOutEnded() override;
};
