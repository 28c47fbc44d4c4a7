// Stands in for the puzzle-complete popup until its screen is built: records the solve once when it
// opens (as that popup does: points, a star unless it is a repeat, the world's bonus hints, the
// random and daily counters) and offers next and back to the menus.
#pragma once

#include "ui/UI_PopupAnimator.h"
#include "ui/UI_ScreenFrame.h"

class UI_PuzzleCompletePlaceholder : public UI_PopupAnimator {
  public:
    // Scene settings: the wait that lets the board's ending play first, and the world's bonus hints.
    float OpeningDelay = 1.8f;
    int _hintsAwardedPerWorldCompletion = 3;

    static UI_PuzzleCompletePlaceholder* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;
    void OnHideCalled() override { _startDelay = 0; }
    void OnTrasitionInEnd() override;

  private:
    int _hintsToAdd = 0;
};
