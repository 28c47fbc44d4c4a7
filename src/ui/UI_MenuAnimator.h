// A full-screen menu that slides horizontally across the whole width with a slight overshoot. A
// show asked for while any transition of this menu runs waits for the end of the next hide (the
// gameplay menu hidden and shown again for the next puzzle slides out, then in). Concrete menus fill
// in the hooks.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/UI_Transition.h"
#include "ui/zoMenuItem.h"

class UI_MenuAnimator : public zoMenuItem {
  public:
    static constexpr float DefaultTransitionTime = 0.5f;

    engine::Handle<engine::Canvas> MenuCanvas;
    engine::Handle<engine::RectTransform> MainBodyContainer;

    void Show(int direction) override;
    void Hide(int direction) override;
    // Measures the slide distance again.
    void Refresh() override;
    void Update() override;

    void InitCanvas();
    void EnableCanvas();

    // The slide's duration (a scene setting).
    void SetTransitionTime(float seconds) {
        _transition.SetDuration(seconds > 0 ? seconds : _transition.Duration());
    }
    bool IsTransitioning() const { return _transition.IsRunning(); }
    bool IsHiding() const { return _transition.IsHiding(); }
    bool HasPendingShow() const { return _hasPendingShow; }
    float GetTotalWidth() const { return _totalWidth; }
    float GetPanDirection() const { return _panDirection; }
    // Shown and at rest (canvas enabled, no transition).
    bool IsShown() const;

  protected:
    virtual void OnShowCalled() {}
    virtual void OnHideCalled() {}
    virtual void TransitionUpdate(float transitionT);
    virtual void OnTransitionInEnded() {}
    virtual void OnTransitionOutEnded() {}

    // The eased value of the last TransitionUpdate (the panel's x over W times the direction).
    float EasedValue(float transitionT) const;
    void MeasureWidth();

    engine::Vector2 _mainDefaultAnchorPos;
    float _totalWidth = 0;
    float _panDirection = 1;
    // The slide: no start delay for a menu.
    UI_Transition _transition{0, DefaultTransitionTime};
    bool _hasPendingShow = false;
    int _pendingShowDirection = 1;
    bool IsCanvasInited = false;
    bool _canvasWasEnabledBefore = false;
};
