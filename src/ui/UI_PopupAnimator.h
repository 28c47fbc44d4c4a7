// A popup whose panel drops from above the screen onto its place with a small bounce while a
// darkening underlay fades in behind it, and flies back up on closing. A show or hide during a
// running transition restarts it from its beginning. Concrete popups fill in the hooks.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UI_Transition.h"
#include "ui/zoPopupItem.h"

class UI_PopupAnimator : public zoPopupItem {
  public:
    static constexpr float DefaultTransitionTime = 0.3f;
    static constexpr float StackedUnderlayAlpha = 0.7f;

    engine::Handle<engine::Canvas> PopupCanvas;
    engine::Handle<engine::GameObject> DarkeningUnderlay;
    engine::Handle<engine::RectTransform> PopupContainer;
    // The underlay's colour at full strength (its image is a plain fill, so the darkness lives here).
    engine::Color UnderlayColor{0.03f, 0.04f, 0.07f, 0.62f};

    void Show(int numActivePopups) override;
    void Hide() override;
    void Update() override;

    void InitOffset();
    void TransitionUpdate(float transitionT);
    void TransitionUnderlay(float transitionT);
    void EnableCanvas();

    // The slide's duration (a scene setting).
    void SetTransitionTime(float seconds) {
        _transition.SetDuration(seconds > 0 ? seconds : _transition.Duration());
    }
    bool IsTransitioning() const { return _transition.IsRunning(); }
    bool IsHiding() const { return _transition.IsHiding(); }
    // A showing popup that is still waiting or dropping ends its drop in the next update.
    void FinishTransitionIn() { _transition.FinishShow(); }
    float GetUnderlayAlphaMultiplier() const { return _underlayAlphaMultiplier; }
    float GetTotalHeight() const { return _totalHeight; }
    // The underlay's current opacity (0 to 1 of UnderlayColor's).
    float GetUnderlayOpacity() const;
    // Shown and at rest.
    bool IsShown() const;

  protected:
    virtual void OnShowCalled() {}
    virtual void OnHideCalled() {}
    virtual void OnTrasitionInEnd() {}
    virtual void OnTrasitionOutEnd() {}

    engine::Image* _underlayImage = nullptr;
    engine::Vector2 _mainDefaultAnchorPos;
    float _totalHeight = 0;
    float _panDirection = 1;
    // The drop; its delay holds a popup back after the show (the puzzle-complete popup's).
    UI_Transition _transition{0, DefaultTransitionTime};
    float _underlayAlphaMultiplier = 1;
    bool IsCanvasInited = false;
    bool _canvasWasEnabledBefore = false;
};
