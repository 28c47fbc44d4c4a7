// Menu slides: the canvas enabling, the eased slide and the queued show.
#include "ui/UI_MenuAnimator.h"

#include "board/BoardGlobals.h"
#include "board/zoSafeAreaCalculator.h"
#include "engine/scene/GameObject.h"
#include "framework/zoSoundManager.h"

// Slides a menu in and out by moving its body horizontally, with UI_Transition doing the timing.
// Show and Hide record a direction and start the transition; Update then advances it each frame,
// moves the body and calls the hooks at the end. A Show during a running transition is only
// remembered, the latest direction winning, and is replayed once a hide has ended. Hide is not
// queued and starts at once.
void UI_MenuAnimator::Show(int direction) {
    zoSoundManager::Instance()->Play(SND_TRANSITION, 0);
    if (_transition.IsRunning()) {
        _hasPendingShow = true;
        _pendingShowDirection = direction;
        return;
    }
    OnShowCalled();
    InitCanvas();
    if (engine::RectTransform* body = MainBodyContainer.Get()) {
        _mainDefaultAnchorPos = body->anchoredPosition;
    }
    _panDirection = static_cast<float>(direction);
    _transition.BeginShow();
}

void UI_MenuAnimator::Hide(int direction) {
    OnHideCalled();
    _panDirection = static_cast<float>(direction);
    _transition.BeginHide();
}

// The layout is updated first so that the body's width is current. The body spans only the safe
// area, so its width is scaled up to the whole: 1800 at a safe share of 0.9 gives 2000. A share of
// zero or less counts as 1.
void UI_MenuAnimator::MeasureWidth() {
    engine::RectTransform* body = MainBodyContainer.Get();
    if (body == nullptr) {
        return;
    }
    if (engine::Canvas* canvas = body->canvas()) {
        canvas->rootCanvas()->UpdateLayout();
    }
    const float safeWidth = zoSafeAreaCalculator::GetSafeWidthPercentage();
    _totalWidth = body->PixelAdjustedRect().width / (safeWidth > 0 ? safeWidth : 1);
}

void UI_MenuAnimator::InitCanvas() {
    if (IsCanvasInited) {
        return;
    }
    // Set before activating: if that runs an Awake which calls InitCanvas, as UI_MainMenu's does,
    // the nested call returns at once.
    IsCanvasInited = true;
    gameObject()->SetActive(true);
    MeasureWidth();
}

void UI_MenuAnimator::Refresh() {
    MeasureWidth();
}

void UI_MenuAnimator::EnableCanvas() {
    if (engine::Canvas* canvas = MenuCanvas.Get()) {
        canvas->SetEnabled(true);
    }
    _canvasWasEnabledBefore = true;
}

bool UI_MenuAnimator::IsShown() const {
    const engine::Canvas* canvas = MenuCanvas.Get();
    return !_transition.IsRunning() && canvas != nullptr && canvas->IsEnabled() &&
           gameObject()->activeInHierarchy();
}

void UI_MenuAnimator::Update() {
    const UI_Transition::Step step = _transition.Frame(_canvasWasEnabledBefore);
    if (step.EnableCanvas) {
        EnableCanvas();
    }
    if (!step.Moving) {
        return;
    }
    // The value passed on is the distance from rest: it rises from 0 to 1 while hiding and falls
    // from 1 to 0 while showing.
    TransitionUpdate(_transition.IsHiding() ? step.Progress : 1 - step.Progress);
    if (!step.Ended) {
        return;
    }
    if (!_transition.IsHiding()) {
        OnTransitionInEnded();
        return;
    }
    OnTransitionOutEnded();
    if (engine::Canvas* canvas = MenuCanvas.Get()) {
        canvas->SetEnabled(false);
    }
    if (_hasPendingShow) {
        // Cleared before Show, which may set it again.
        _hasPendingShow = false;
        Show(_pendingShowDirection);
    }
}

float UI_MenuAnimator::EasedValue(float transitionT) const {
    return _transition.IsHiding() ? zoGlobal::LerpOvershoot_Tiny(transitionT)
                                  : 1 - zoGlobal::LerpOvershoot_Tiny(1 - transitionT);
}

void UI_MenuAnimator::TransitionUpdate(float transitionT) {
    if (engine::RectTransform* body = MainBodyContainer.Get()) {
        // With a width of 2000, direction -1 and an eased value of 0.5, x is -1000. Only y comes
        // from the position saved by Show.
        body->anchoredPosition = {EasedValue(transitionT) * _totalWidth * _panDirection,
                                  _mainDefaultAnchorPos.y};
    }
}
